#pragma once
// The icon of one reward: its item and amount, greyed when already claimed. The least of it so
// far: the item id and amount as text ("currency_diamonds x20").
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class RewardItemIcon : public engine::Component {
public:
    engine::Ref<engine::Text> amountText;
    std::string rewardID;
    int amount = 0;
    bool claimed = false;

    void Init(const std::string& _rewardID, int _amount, bool _claimed) {
        rewardID = _rewardID;
        amount = _amount;
        claimed = _claimed;
        if (!amountText) amountText = GetComponentInChildren<engine::Text>();
        if (amountText) amountText->text = rewardID + " x" + std::to_string(amount);
    }
};
