#pragma once
// Full-screen story videos ("@video plays|stops <name>"). Videos are encrypted files kept by the
// cloud services: a preparation decrypts the cached file into a playable copy and prepares the
// player on it, one preparation at a time. "plays" prepares the named video only when nothing is
// loaded, shows the surface, starts the player and advances at once; "stops" hides and stops it and
// prepares the next registered video before the story goes on, so its "plays" starts at once.
// A video that cannot be prepared (not cached, refused name, wrong key, unreadable copy) ends its
// preparation with an error; a "plays" row waiting for it advances without showing anything.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/GameObject.h"
#include "engine/media/video/VideoClip.h"
#include "engine/media/video/VideoPlayer.h"
#include "engine/ui/widgets/Button.h"
#include "game/story/engine/assets/AddressableAssetHandler.h"

namespace Tavrek::Story {

class Video : public AddressableAsset<std::shared_ptr<engine::VideoClip>> {};

class VideoHandler : public AddressableAssetHandler<VideoHandler, Video, std::shared_ptr<engine::VideoClip>> {
public:
    static constexpr int kPollMs = 100;
    // Slack of the download's progress comparison (summed float shares).
    static constexpr float kProgressTolerance = 1e-4f;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::GameObject> rawImageObj;
    bool isPreloading = false;
    engine::Ref<engine::Button> buttonNext;

    void CreateAsset(Video& obj, std::shared_ptr<engine::VideoClip> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot& plot) override;
    // Prepares the player on the decrypted copy of video key; dropped while another preparation runs.
    engine::Task<> PreloadVideo(std::string key);
    engine::Task<> PreloadFirstVideo();
    // The cloud download of every registered video into the job, one at a time.
    engine::Task<> DownloadAssets(int loadingJobID, float maximumLoadingJobProgress) override;
    void ButtonNext();

    // The registered names that can be videos, in registration order.
    std::vector<std::string> VideoNames() const;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    engine::Task<std::shared_ptr<engine::VideoClip>> LoadContent(std::string key) override {
        return LoadAddressable(std::move(key), engine::ContentKind::Video);
    }

private:
    engine::Task<> Plays(std::string name, Plot row);
    void Stops();
    void ReleaseTexture();

    bool preloadFailed_ = false;
    // Moves on at every preparation and every stop: a stop ends the preparation it interrupts.
    int preparation_ = 0;
    std::string playerError_;
};

}  // namespace Tavrek::Story
