/*
 * Fills a reward icon from its id: the picture comes from the editor's list, the frame from a
 * fixed tier table that indexes both sprite arrays.
 */
#include "game/home/RewardItemIcon.h"

#include <string_view>

int RewardItemIcon::Tier(const std::string& itemID) {
    static constexpr std::string_view kTiers[][9] = {
        {"item_exps", "item_expm", "currency_coins"},
        {"item_expl", "item_universalmaterial", "item_firematerial", "item_watermaterial", "item_earthmaterial",
         "item_lightmaterial", "item_darkmaterial", "currency_diamonds", "currency_shards"},
        {"item_energypotion", "currency_moonstones"},
    };
    for (int tier = 0; tier < 3; ++tier)
        for (std::string_view id : kTiers[tier])
            if (!id.empty() && id == itemID) return tier;
    return -1;
}

void RewardItemIcon::Init(const std::string& itemID, int amount, bool claimed) {
    for (const auto& entry : itemSprite) {
        if (entry.itemID != itemID) continue;
        if (itemImg) itemImg->sprite = entry.sprite;
        break;
    }
    if (const int tier = Tier(itemID); tier >= 0) {
        if (backgroundImg) backgroundImg->sprite = backgroundSprite[static_cast<std::size_t>(tier)];
        if (borderImg) borderImg->sprite = borderSprite[static_cast<std::size_t>(tier)];
    }
    if (amountText) amountText->text = std::to_string(amount);
    if (claimedObj) claimedObj->SetActive(claimed);
}
