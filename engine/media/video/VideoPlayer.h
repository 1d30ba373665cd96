#pragma once
// Plays a video clip or a file by URL, headless: it keeps the time, the frame and the events.
//
// A URL names a local file (a path, or "file://" and a path). Preparing takes effect on the next
// frame: a file that cannot be read raises errorReceived; a readable one is a video whose length
// and frame rate come from a sidecar "<file>.json" ({"length": seconds, "frameRate": fps}) or are
// 5 s at 30 fps. Time runs on the unscaled clock while playing; at the end loopPointReached fires and
// the video starts over (isLooping) or stops. Stop rewinds and unprepares.
#include <memory>
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Event.h"
#include "engine/media/images/RenderTexture.h"
#include "engine/media/video/VideoClip.h"

namespace engine {

enum class VideoSource { VideoClip, Url };

class VideoPlayer : public Component {
public:
    VideoSource source = VideoSource::VideoClip;
    std::string url;
    std::shared_ptr<VideoClip> clip;
    std::shared_ptr<RenderTexture> targetTexture;  // created when a frame is drawn
    bool isLooping = false;

    void Prepare();
    // Prepared for the current source (a new URL or clip needs preparing again).
    bool isPrepared() const;
    // Plays at once when prepared; otherwise prepares first.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    double time() const { return time_; }
    void SetTime(double seconds);
    // Frame at the current time, -1 when not prepared.
    long frame() const;
    void SetFrame(long frame);
    double length() const { return length_; }
    double frameRate() const { return frameRate_; }
    unsigned long frameCount() const;

    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&> loopPointReached;
    Event<VideoPlayer&, const std::string&> errorReceived;

    void Update() override;

    static constexpr double kDefaultLength = 5;
    static constexpr double kDefaultFrameRate = 30;

private:
    std::string SourceKey() const;
    void FinishPreparing();

    bool preparing_ = false;
    bool prepared_ = false;
    bool playWhenPrepared_ = false;
    bool playing_ = false;
    int prepareFrame_ = 0;
    int playFrame_ = 0;
    std::string preparedKey_;
    double time_ = 0;
    double length_ = 0;
    double frameRate_ = kDefaultFrameRate;
};

}  // namespace engine
