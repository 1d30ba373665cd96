#pragma once
// Plays a clip headless: it counts as playing for the clip's length (divided by pitch) on unscaled
// time, like sound, which a time scale does not slow. One-shots mix on top of the clip and keep the
// source playing while they last. Disabling the source stops it; enabling it plays the clip again
// when playOnAwake is set.
#include <memory>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/media/audio/AudioClip.h"
#include "engine/media/audio/AudioMixerGroup.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]

    // Plays the clip from its start (a source that is disabled or has no clip logs and does not play).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays clip once over whatever plays, at volume() * volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    bool isPlaying() const;
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double left;
        float volumeScale;
        int startFrame;
    };
    float volume_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    int startFrame_ = -1;  // frame of the last start: that frame's time is not played
    std::vector<Voice> voices_;
};

}  // namespace engine
