#pragma once
// The level and rank rules of an owned card, on the title data's level table: the rank gates,
// the experience walk, the stats at a level and the auto-fill of potions. The backend's
// "updateCardLevelAndInventory" and "evolveCard" apply the same rules to what the client sends.
#include <array>
#include <string>

#include "game/foundation/titledata/cards/CardInfoScriptableObject.h"
#include "game/foundation/titledata/cards/CardLevelScriptableObject.h"

class PlayFabTitleDataManager;

namespace cards::growth {

// Experience potions, small to large.
struct Potion {
    const char* itemId;
    int exp;
};
inline constexpr std::array<Potion, 3> kPotions{{{"item_exps", 500}, {"item_expm", 2500}, {"item_expl", 10000}}};

// The rank a card needs to pass a gate level (10 -> 1 ... 100 -> 10); 0 for other levels.
int GateRank(int level);
bool HasRankUpCost(const CardLevelScriptableObject::CardLevel* row);
// False only at a gate whose rank the card lacks.
bool IsEvolutionComplete(int level, int rank);
// The card waits at this level for a rank-up: a gate whose row has a cost, not yet passed.
bool IsEvolutionRequired(PlayFabTitleDataManager& titleData, int level, int rank);

// floor((1 + s) x base), s = CalculateStrengthen(level, rank == level / 10).
struct Stats {
    float hp = 0;
    float atk = 0;
};
Stats StatsAt(PlayFabTitleDataManager& titleData, const CardInfoScriptableObject::CardData& card, int level, int rank);
// The same after the rank-up at the level: (s + 1 + the row's bonus) x base.
Stats StatsAfterRankUp(PlayFabTitleDataManager& titleData, const CardInfoScriptableObject::CardData& card, int level,
                       int rank);

// Where experience takes a card: levels pass while the next row exists, the level is below
// maxLevel and no rank-up is due; where it stops for a gate or the end, the EXP kept is one
// short of the level's need (0 when it needs none).
struct Walk {
    int level = 0;
    int exp = 0;
    bool stoppedAtGate = false;
};
Walk WalkExperience(PlayFabTitleDataManager& titleData, int level, int exp, int rank, int maxLevel);

// Auto-fill: from the held counts, small potions first, then medium, then large, one at a time,
// until the simulated level reaches the next multiple of 10 or a gate.
struct Picks {
    std::array<int, 3> counts{};
    int exp = 0;
};
Picks AutoFill(PlayFabTitleDataManager& titleData, int level, int exp, int rank, const std::array<int, 3>& held);

}  // namespace cards::growth
