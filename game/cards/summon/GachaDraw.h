#pragma once
// The draw of summoning: a pool's entries with their weights and rarities, the weighted draw, the
// draw among the 5-star entries and the pity counter. Every random number comes from
// engine::Random.
#include <optional>
#include <string>
#include <vector>

namespace summon {

// One entry of a pool as the summon screen holds it.
struct GachaPoolItem {
    std::string ResultItemType;
    std::string ResultItem;  // the card id
    int Weight = 0;
    int Star = 0;         // the card's rarity in the card table; 0 when it has no record
    bool UpStar = false;  // the entry's share of the pool is 0.5 %
};

struct GachaPoolData {
    std::string PoolName;
    std::vector<GachaPoolItem> Nodes;
};

// The rarity the pity counter guarantees.
inline constexpr int kGuaranteedStar = 5;

// |Weight / total * 100 - 0.5| < 0.0001 in single precision.
bool IsUpStar(int weight, long long total);
// The sum of the pool's weights (a negative weight, which no table should hold, counts as 0).
long long TotalWeight(const GachaPoolData& pool);
// The first entry's rarity for the card id, 0 when the pool has none.
int CardRarity(const std::string& cardId, const GachaPoolData& pool);

// A weighted draw: r in [0, total) picks the first entry whose running sum exceeds it; none when
// the weights sum to 0.
std::optional<std::string> PerformSinglePull(const GachaPoolData& pool);
// A uniform pick among the 5-star entries (an id listed twice counts twice); a weighted draw when
// the pool has none.
std::optional<std::string> GetRandomFiveStarCard(const GachaPoolData& pool);

// The pity counter of a page while it draws.
struct PityCounter {
    int remaining = 0;       // the counter
    int reset = 0;           // its value after a 5-star
    bool obtainedFiveStar = false;
};

// Draws count cards: at counter 1 the guaranteed draw (and the counter restarts), otherwise a
// weighted draw that restarts the counter on a 5-star and lowers it by one on anything else. A
// draw that yields no card id adds nothing.
std::vector<std::string> PerformPull(int count, const GachaPoolData& pool, PityCounter& counter);

}  // namespace summon
