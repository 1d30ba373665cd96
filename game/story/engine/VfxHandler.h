#pragma once
// Registry of the chapter's visual effect pictures ("@vfx" rows). The least of it so far: names are registered and
// downloaded, and its own rows pass straight on until it plays them.
#include <memory>

#include "engine/media/Sprite.h"
#include "game/story/engine/AddressableAssetHandler.h"

namespace Tavrek::Story {

class Vfx : public AddressableAsset<std::shared_ptr<engine::Sprite>> {};

class VfxHandler : public AddressableAssetHandler<VfxHandler, Vfx, std::shared_ptr<engine::Sprite>> {
public:
    void CreateAsset(Vfx& obj, std::shared_ptr<engine::Sprite> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot& plot) override { PassOwnRow(plot, "@vfx"); }
    // Shows a saved effect again on resume (nothing so far).
    engine::Task<> ReadOldRecord(std::string) { co_return; }
};

}  // namespace Tavrek::Story
