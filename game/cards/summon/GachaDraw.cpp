/*
 * Draws cards from a weighted pool and keeps the pity count. PerformPull runs one draw per card:
 * it takes the guaranteed draw or the weighted one according to the counter, then judges a
 * weighted result by looking its rarity up again in the same pool. The counter is the caller's and
 * is changed in place; the pool is only read.
 */
#include "game/cards/summon/GachaDraw.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Random.h"

namespace summon {

bool IsUpStar(int weight, long long total) {
    // A weight of 5 in a total of 1000 gives a share of 0.5, so the entry counts; 6 gives 0.6 and
    // does not. The caller supplies a total other than 0.
    const float share = static_cast<float>(weight) / static_cast<float>(total) * 100.f;
    return std::fabs(share - 0.5f) < 0.0001f;
}

long long TotalWeight(const GachaPoolData& pool) {
    long long total = 0;
    for (const auto& node : pool.Nodes) total += node.Weight > 0 ? node.Weight : 0;
    return total;
}

int CardRarity(const std::string& cardId, const GachaPoolData& pool) {
    for (const auto& node : pool.Nodes)
        if (node.ResultItem == cardId) return node.Star;
    return 0;
}

std::optional<std::string> PerformSinglePull(const GachaPoolData& pool) {
    const long long total = TotalWeight(pool);
    if (total <= 0) return std::nullopt;
    // Weights are 32-bit, so a pool of more than one entry may pass INT_MAX: drawn in 64 bits.
    const long long r = total <= INT32_MAX ? engine::Random::Range(0, static_cast<int>(total))
                                           : static_cast<long long>(engine::Random::NextUInt64() % static_cast<uint64_t>(total));
    // With weights 10, 0 and 30 the total is 40: r from 0 to 9 gives the first entry, 10 to 39 the
    // third.
    long long sum = 0;
    for (const auto& node : pool.Nodes) {
        if (node.Weight <= 0) continue;  // never drawn
        sum += node.Weight;
        if (r < sum) return node.ResultItem;
    }
    return std::nullopt;
}

std::optional<std::string> GetRandomFiveStarCard(const GachaPoolData& pool) {
    std::vector<const GachaPoolItem*> candidates;
    for (const auto& node : pool.Nodes)
        if (node.Star == kGuaranteedStar) candidates.push_back(&node);
    if (candidates.empty()) return PerformSinglePull(pool);
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]->ResultItem;
}

std::vector<std::string> PerformPull(int count, const GachaPoolData& pool, PityCounter& counter) {
    std::vector<std::string> drawn;
    for (int i = 0; i < count; ++i) {
        std::optional<std::string> card;
        // With reset 3 and remaining 2, a miss lowers the counter to 1, so the next draw is the
        // guaranteed one and puts it back to 3.
        if (counter.remaining == 1) {
            card = GetRandomFiveStarCard(pool);
            counter.remaining = counter.reset;
            counter.obtainedFiveStar = true;
        } else {
            card = PerformSinglePull(pool);
            if (card && CardRarity(*card, pool) == kGuaranteedStar) {
                counter.remaining = counter.reset;
                counter.obtainedFiveStar = true;
            } else {
                counter.remaining -= 1;
            }
        }
        if (card) drawn.push_back(*card);
    }
    return drawn;
}

}  // namespace summon
