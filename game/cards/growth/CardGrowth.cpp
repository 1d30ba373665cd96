/*
 * Works out level, rank and potion results from the level table and the values passed in, and
 * keeps no state between calls. The gate test is the shared base: both the experience walk and the
 * auto-fill ask it after a level is reached, so neither carries a card past a rank-up that is
 * still due. Stats are computed separately, from the level a caller has settled on.
 */
#include "game/cards/growth/CardGrowth.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/titledata/PlayFabTitleDataManager.h"

namespace cards::growth {

int GateRank(int level) { return level >= 10 && level <= 100 && level % 10 == 0 ? level / 10 : 0; }

bool HasRankUpCost(const CardLevelScriptableObject::CardLevel* row) {
    return row && (row->coin > 0 || row->elementMaterial > 0 || row->universalMaterial > 0);
}

bool IsEvolutionComplete(int level, int rank) {
    const int gate = GateRank(level);
    return gate == 0 || rank >= gate;
}

bool IsEvolutionRequired(PlayFabTitleDataManager& titleData, int level, int rank) {
    if (level < 10) return false;
    return HasRankUpCost(titleData.ReadCardLevelData(level)) && !IsEvolutionComplete(level, rank);
}

namespace {

Stats Scaled(float factor, const CardInfoScriptableObject::CardData& card) {
    return {std::floor(factor * static_cast<float>(card.hp)), std::floor(factor * static_cast<float>(card.atk))};
}

}  // namespace

Stats StatsAt(PlayFabTitleDataManager& titleData, const CardInfoScriptableObject::CardData& card, int level, int rank) {
    // The flag is true while the rank matches the tens of the level: rank 2 fits levels 20 to 29,
    // but at level 30 it turns false until the rank is 3.
    return Scaled(1.0f + titleData.CalculateStrengthen(level, rank == level / 10), card);
}

Stats StatsAfterRankUp(PlayFabTitleDataManager& titleData, const CardInfoScriptableObject::CardData& card, int level,
                       int rank) {
    const auto* row = titleData.ReadCardLevelData(level);
    const float bonus = row ? row->bonusStrengthen : 0.0f;
    return Scaled(titleData.CalculateStrengthen(level, rank == level / 10) + 1.0f + bonus, card);
}

Walk WalkExperience(PlayFabTitleDataManager& titleData, int level, int exp, int rank, int maxLevel) {
    Walk walk{level, exp, false};
    for (const auto* row = titleData.ReadCardLevelData(walk.level); row;) {
        const auto* next = titleData.ReadCardLevelData(walk.level + 1);
        walk.stoppedAtGate = IsEvolutionRequired(titleData, walk.level, rank);
        if (!next || walk.level >= maxLevel || walk.stoppedAtGate) {
            // With a need of 100, 250 EXP is cut to 99 while 40 stays 40, so a stopped card never
            // holds enough to pass its level.
            walk.exp = std::min(walk.exp, std::max(row->exp - 1, 0));
            break;
        }
        if (walk.exp < row->exp) break;
        walk.exp -= row->exp;
        ++walk.level;
        row = next;
    }
    return walk;
}

Picks AutoFill(PlayFabTitleDataManager& titleData, int level, int exp, int rank, const std::array<int, 3>& held) {
    Picks picks;
    // Levels 20 and 23 both aim for 30.
    const int target = (level / 10) * 10 + 10;
    if (level >= target || IsEvolutionRequired(titleData, level, rank)) return picks;
    while (true) {
        size_t kind = 0;
        while (kind < kPotions.size() && picks.counts[kind] >= held[kind]) ++kind;
        if (kind == kPotions.size()) break;
        ++picks.counts[kind];
        picks.exp += kPotions[kind].exp;
        // The simulated level: rows passed while their EXP is met, stopping at a gate.
        int simulated = level;
        // Each added potion restarts the simulation from the real level with the whole sum, so no
        // remainder is carried between rounds. The last potion may overshoot the target.
        int left = exp + picks.exp;
        for (const auto* row = titleData.ReadCardLevelData(simulated); row && left >= row->exp;
             row = titleData.ReadCardLevelData(simulated)) {
            left -= row->exp;
            ++simulated;
            if (IsEvolutionRequired(titleData, simulated, rank)) break;
        }
        if (simulated >= target || IsEvolutionRequired(titleData, simulated, rank)) break;
    }
    return picks;
}

}  // namespace cards::growth
