#pragma once
// Registry of the chapter's props ("@req" rows). The least of it so far: names are registered and
// downloaded, and its own rows pass straight on until it plays them.
#include <memory>

#include "engine/media/Sprite.h"
#include "game/story/engine/AddressableAssetHandler.h"

namespace Tavrek::Story {

class Requisite : public AddressableAsset<std::shared_ptr<engine::Sprite>> {};

class RequisiteHandler : public AddressableAssetHandler<RequisiteHandler, Requisite, std::shared_ptr<engine::Sprite>> {
public:
    void CreateAsset(Requisite& obj, std::shared_ptr<engine::Sprite> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot& plot) override { PassOwnRow(plot, "@req"); }
};

}  // namespace Tavrek::Story
