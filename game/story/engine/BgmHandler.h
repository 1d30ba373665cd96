#pragma once
// Registry of the chapter's music ("@bgm" rows). The least of it so far: names are registered and
// downloaded, and its own rows pass straight on until it plays them.
#include <memory>

#include "engine/media/AudioClip.h"
#include "game/story/engine/AddressableAssetHandler.h"

namespace Tavrek::Story {

class Bgm : public AddressableAsset<std::shared_ptr<engine::AudioClip>> {};

class BgmHandler : public AddressableAssetHandler<BgmHandler, Bgm, std::shared_ptr<engine::AudioClip>> {
public:
    // Fades the playing music out (at the chapter end).
    void FadeOutBgm() {}
    void CreateAsset(Bgm& obj, std::shared_ptr<engine::AudioClip> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot& plot) override { PassOwnRow(plot, "@bgm"); }
};

}  // namespace Tavrek::Story
