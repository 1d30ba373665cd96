#pragma once
// The story's sound effects ("@sfx" rows) on their own audio source: "plays <name>", "stops",
// "fades in <name>" (whatever plays fades out first, the same clip too) and "fades out". Every row
// advances as soon as its action has started; with the effects switched off (AudioManager) the rows
// only advance. Choice-variable tokens of every row received are replaced first. Nothing is kept
// for a resume. The source fades out when a scene load begins while the handler is enabled. Other
// rows log an error and advance.
#include <memory>

#include "engine/core/scene/GameObject.h"
#include "engine/media/audio/AudioClip.h"
#include "engine/media/audio/AudioSource.h"
#include "game/story/engine/assets/AddressableAssetHandler.h"

namespace Tavrek::Story {

class Sfx : public AddressableAsset<std::shared_ptr<engine::AudioClip>> {};

class SfxHandler : public AddressableAssetHandler<SfxHandler, Sfx, std::shared_ptr<engine::AudioClip>> {
public:
    static constexpr float kFadeSeconds = 0.5f;

    engine::Ref<engine::AudioSource> m_camAudioSource;

    void CreateAsset(Sfx& obj, std::shared_ptr<engine::AudioClip> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot& plot) override;
    void FadeInSfx(std::shared_ptr<engine::AudioClip> clip);
    // Fades the volume to 0, then stops the source (also at the chapter end).
    void FadeOutSfx();
    // The same, when a scene load begins.
    void ExitStoryFadeOutSfx() { FadeOutSfx(); }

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
