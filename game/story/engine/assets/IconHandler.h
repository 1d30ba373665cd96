#pragma once
// The caller pictures of phone calls and the in-story messenger ("@icon <file>" rows): a file whose
// name holds "player" (exact case) becomes the player's side (icon_player), any other the caller
// (icon). Each is kept per book and chapter (IconPlayer, Icon) and shown again at every chapter
// start. A row advances once its picture is set, also when none was found.
#include <memory>

#include "engine/media/images/Sprite.h"
#include "game/story/engine/assets/AddressableAssetHandler.h"

namespace Tavrek::Story {

class PhoneCallIcon : public AddressableAsset<std::shared_ptr<engine::Sprite>> {};

class IconHandler : public AddressableAssetHandler<IconHandler, PhoneCallIcon, std::shared_ptr<engine::Sprite>> {
public:
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> icon_player;

    void CreateAsset(PhoneCallIcon& obj, std::shared_ptr<engine::Sprite> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot& plot) override;
    // Sets the picture of filename and keeps its name; nothing changes when it is not found.
    engine::Task<> LoadIconImage(std::string filename);

protected:
    void Awake() override;
    engine::Task<std::shared_ptr<engine::Sprite>> LoadContent(std::string key) override {
        return LoadAddressable(std::move(key), engine::ContentKind::Sprite);
    }

private:
    engine::Task<> Row(std::string filename);
};

}  // namespace Tavrek::Story
