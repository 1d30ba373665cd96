#pragma once
// Registry of the chapter's caller pictures ("@icon" rows). The least of it so far: names are registered and
// downloaded, and its own rows pass straight on until it plays them.
#include <memory>

#include "engine/media/Sprite.h"
#include "game/story/engine/AddressableAssetHandler.h"

namespace Tavrek::Story {

class PhoneCallIcon : public AddressableAsset<std::shared_ptr<engine::Sprite>> {};

class IconHandler : public AddressableAssetHandler<IconHandler, PhoneCallIcon, std::shared_ptr<engine::Sprite>> {
public:
    void CreateAsset(PhoneCallIcon& obj, std::shared_ptr<engine::Sprite> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot& plot) override { PassOwnRow(plot, "@icon"); }
};

}  // namespace Tavrek::Story
