#pragma once
// Registry of the chapter's sound effects ("@sfx" rows). The least of it so far: names are registered and
// downloaded, and its own rows pass straight on until it plays them.
#include <memory>

#include "engine/media/AudioClip.h"
#include "game/story/engine/AddressableAssetHandler.h"

namespace Tavrek::Story {

class Sfx : public AddressableAsset<std::shared_ptr<engine::AudioClip>> {};

class SfxHandler : public AddressableAssetHandler<SfxHandler, Sfx, std::shared_ptr<engine::AudioClip>> {
public:
    // Fades the playing sound effects out (at the chapter end).
    void FadeOutSfx() {}
    void CreateAsset(Sfx& obj, std::shared_ptr<engine::AudioClip> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot& plot) override { PassOwnRow(plot, "@sfx"); }
};

}  // namespace Tavrek::Story
