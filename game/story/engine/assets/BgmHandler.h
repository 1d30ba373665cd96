#pragma once
// The story's music ("@bgm" rows, AudioRowHandler): "plays <name>" does nothing when the source
// already holds that clip; "fades in <name>" fades a playing other track out first. The last track
// started is kept per book and chapter (StoryBGM) and restarted on resume (ReadOldRecord).
#include <memory>

#include "engine/core/scene/GameObject.h"
#include "game/story/engine/assets/AudioRowHandler.h"

namespace Tavrek::Story {

class Bgm : public AddressableAsset<std::shared_ptr<engine::AudioClip>> {};

class BgmHandler : public AudioRowHandler<BgmHandler, Bgm> {
public:
    void FadeInBgm(std::shared_ptr<engine::AudioClip> clip) { FadeIn(std::move(clip)); }
    void FadeOutBgm() { FadeOut(); }
    // The same, when a scene load begins.
    void ExitStoryFadeOutBgm() { FadeOut(); }
    // Restarts a saved track on resume, at the source's volume; the story is not advanced.
    engine::Task<> ReadOldRecord(std::string bgm);

protected:
    const Kind& kind() const override;
    engine::Task<> Plays(std::string name) override;
    engine::Task<> FadesIn(std::string name) override;
};

}  // namespace Tavrek::Story
