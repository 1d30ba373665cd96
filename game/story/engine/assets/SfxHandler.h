#pragma once
// The story's sound effects ("@sfx" rows, AudioRowHandler): "fades in <name>" fades whatever plays
// out first, the same clip too. With the effects switched off (AudioManager) the rows only
// advance. Choice-variable tokens of every row received are replaced first. Nothing is kept for a
// resume.
#include <memory>

#include "engine/core/scene/GameObject.h"
#include "game/story/engine/assets/AudioRowHandler.h"

namespace Tavrek::Story {

class Sfx : public AddressableAsset<std::shared_ptr<engine::AudioClip>> {};

class SfxHandler : public AudioRowHandler<SfxHandler, Sfx> {
public:
    void FadeInSfx(std::shared_ptr<engine::AudioClip> clip) { FadeIn(std::move(clip)); }
    void FadeOutSfx() { FadeOut(); }
    // The same, when a scene load begins.
    void ExitStoryFadeOutSfx() { FadeOut(); }

protected:
    const Kind& kind() const override;
    bool Audible() const override;
    engine::Task<> Plays(std::string name) override;
    engine::Task<> FadesIn(std::string name) override;
};

}  // namespace Tavrek::Story
