#pragma once
// One day's tile of the monthly sign-in calendar: the reward's picture and amount, the day number,
// the background look and the claimed mark. `stateText` names the look for the text view.
#include <memory>
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"

class MonthDailyRewardItem : public engine::Component {
public:
    std::string itemID;
    engine::Ref<engine::Image> itemImg, backgroundImg, claimedImg;
    engine::Ref<engine::Text> amountText, dayText, itemNameText, stateText;
    engine::Ref<engine::GameObject> claimedObj;

    void Init(const std::string& _itemID, std::shared_ptr<engine::Sprite> _itemSprite, int _amount, int _day,
              std::shared_ptr<engine::Sprite> _backgroundImg, std::shared_ptr<engine::Sprite> _claimedImg, bool _claimed);
    void UpdateBackground(std::shared_ptr<engine::Sprite> sprite);
    void UpdateClaimedImage(std::shared_ptr<engine::Sprite> sprite);
    void EnableClaimedImage(bool state);
};
