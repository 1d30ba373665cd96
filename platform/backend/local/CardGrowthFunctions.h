#pragma once
// The card functions that grow an owned card: level-up with experience potions and the rank-up
// at a rank gate. Both check the client's claim against the player's holdings and the title
// data ("CardLevelData", "CardInfoData"), recompute the result themselves and refuse, changing
// nothing, anything that differs.
#include <map>
#include <string>

#include "platform/backend/local/CloudScriptFunctions.h"

namespace platform::backend {

// "updateCardLevelAndInventory" {cardId, newLevel, newExp, newHp, newAtk, expUsed: {"item_exps",
// "item_expm", "item_expl" -> count}}: takes the potions, walks the level table from the card's
// level with its EXP plus the potions' (500, 2500, 10000 each) and stores the level and EXP
// reached. The walk stops at a rank gate not yet passed and at the table's last level, where
// the EXP is kept one short of the level's need. The claimed level, EXP and stats must be the
// ones reached. Returns {"Message", "Card_Level", "Card_Exp"}.
Json UpdateCardLevelAndInventory(CloudScriptContext& context, const Json& argument);

// "evolveCard" {cardId, currentLevel, coinCost, elementMaterialCost, universalMaterialCost}:
// at a rank gate (level 10, 20, ... 100 with a rank-up cost in its row) the card is waiting at,
// takes the row's coins, the material of the card's element and the universal material, and
// raises "Card_Rank" to the gate's rank. Returns {"Message", "Card_Rank"}.
Json EvolveCard(CloudScriptContext& context, const Json& argument);

// Both functions by name, for the built-in table.
std::map<std::string, CloudScriptFunction> CardGrowthFunctions();

}  // namespace platform::backend
