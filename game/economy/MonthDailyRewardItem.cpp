/*
 * Fills one reward tile with its picture, amount, day and name, then sets the background and the
 * claimed mark through the same small methods that can later change them without another Init.
 * Widgets that are not set are skipped.
 */
#include "game/economy/MonthDailyRewardItem.h"

#include "engine/ui/layout/RectTransform.h"
#include "game/economy/CurrencyExchange.h"
#include "game/economy/EconomyKit.h"

void MonthDailyRewardItem::Init(const std::string& _itemID, std::shared_ptr<engine::Sprite> _itemSprite, int _amount,
                                int _day, std::shared_ptr<engine::Sprite> _backgroundImg,
                                std::shared_ptr<engine::Sprite> _claimedImg, bool _claimed) {
    itemID = _itemID;
    if (itemImg) {
        itemImg->sprite = std::move(_itemSprite);
        // Without a sprite the image is switched off rather than drawn empty.
        itemImg->SetEnabled(itemImg->sprite != nullptr);
        // Card pictures sit 5 units inside the tile.
        if (_itemID.find("card_") != std::string::npos) {
            if (auto* rect = itemImg->gameObject().GetComponent<engine::RectTransform>()) {
                rect->SetOffsetMin({5, 5});
                rect->SetOffsetMax({-5, -5});
            }
        }
    }
    if (amountText) amountText->text = std::to_string(_amount);
    if (dayText) dayText->text = std::to_string(_day);
    if (itemNameText) {
        const std::string name = CurrencyExchange::GetItemName(_itemID);
        // An item without a known name shows its id, so the label is not blank.
        itemNameText->text = name.empty() ? _itemID : name;
    }
    UpdateBackground(std::move(_backgroundImg));
    UpdateClaimedImage(std::move(_claimedImg));
    EnableClaimedImage(_claimed);
}

// The state label follows the name of the background sprite, so renaming "TodayBlock" or
// "MakeupBlock" would blank it. The name is read before the last line moves the sprite away and
// leaves the pointer null.
void MonthDailyRewardItem::UpdateBackground(std::shared_ptr<engine::Sprite> sprite) {
    if (stateText) {
        const std::string name = sprite ? sprite->name() : "";
        stateText->text = name == "TodayBlock"    ? economy::Translate("MonthDaily_Today")
                          : name == "MakeupBlock" ? economy::Translate("MonthDaily_MakeUp")
                                                  : "";
    }
    if (backgroundImg) backgroundImg->sprite = std::move(sprite);
}

void MonthDailyRewardItem::UpdateClaimedImage(std::shared_ptr<engine::Sprite> sprite) {
    if (claimedImg) claimedImg->sprite = std::move(sprite);
}

void MonthDailyRewardItem::EnableClaimedImage(bool state) {
    if (claimedObj) claimedObj->SetActive(state);
}
