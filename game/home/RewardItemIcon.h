#pragma once
// A reward's icon in the reward lists: its picture by reward id, its frame by tier, its amount and
// the claimed mark. An id without a picture keeps the image; an id without a tier keeps the frame.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"

class RewardItemIcon : public engine::Component {
public:
    struct ItemSprite {
        std::string itemID;
        std::shared_ptr<engine::Sprite> sprite;
    };

    engine::Ref<engine::Image> itemImg;
    std::vector<ItemSprite> itemSprite;
    engine::Ref<engine::Image> backgroundImg;
    std::array<std::shared_ptr<engine::Sprite>, 3> backgroundSprite;
    engine::Ref<engine::Image> borderImg;
    std::array<std::shared_ptr<engine::Sprite>, 3> borderSprite;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::GameObject> claimedObj;

    void Init(const std::string& itemID, int amount, bool claimed);
    // The frame tier of a reward id (0 to 2), or -1 when it has none.
    static int Tier(const std::string& itemID);
};
