#pragma once
// The story's music ("@bgm" rows) on its own audio source: "plays <name>" (nothing when the source
// already holds that clip), "stops", "fades in <name>" (a playing other track fades out first) and
// "fades out". Every row advances as soon as its action has started; fades run on. The last track
// started is kept per book and chapter (StoryBGM) and restarted on resume (ReadOldRecord). The
// source fades out when a scene load begins while the handler is enabled. Other rows log an error
// and advance.
#include <memory>

#include "engine/core/scene/GameObject.h"
#include "engine/media/audio/AudioClip.h"
#include "engine/media/audio/AudioSource.h"
#include "game/story/engine/assets/AddressableAssetHandler.h"

namespace Tavrek::Story {

class Bgm : public AddressableAsset<std::shared_ptr<engine::AudioClip>> {};

class BgmHandler : public AddressableAssetHandler<BgmHandler, Bgm, std::shared_ptr<engine::AudioClip>> {
public:
    static constexpr float kFadeSeconds = 0.5f;

    engine::Ref<engine::AudioSource> m_camAudioSource;

    void CreateAsset(Bgm& obj, std::shared_ptr<engine::AudioClip> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot& plot) override;
    // Sets the clip, plays it from volume 0 and fades it up to 1.
    void FadeInBgm(std::shared_ptr<engine::AudioClip> clip);
    // Fades the volume to 0, then stops the source (also at the chapter end).
    void FadeOutBgm();
    // The same, when a scene load begins.
    void ExitStoryFadeOutBgm() { FadeOutBgm(); }
    // Restarts a saved track on resume, at the source's volume; the story is not advanced.
    engine::Task<> ReadOldRecord(std::string bgm);

protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::Task<std::shared_ptr<engine::AudioClip>> LoadContent(std::string key) override {
        return LoadAddressable(std::move(key), engine::ContentKind::Audio);
    }

private:
    engine::Task<> Plays(std::string name);
    engine::Task<> FadesIn(std::string name);
    int sceneLoadSubscription_ = 0;
};

}  // namespace Tavrek::Story
