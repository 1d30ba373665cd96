// The published rates are the draw's: a million seeded draws per pool through the game's own draw
// land on each rarity within 0.2 percentage points of the rates popup's figures and of the drop
// tables' weights; the measured frequencies are printed beside the published ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "engine/core/Random.h"
#include "game/cards/summon/ProbabilityOfSummons.h"
#include "tests/game/cards/SummonFixture.h"

namespace summon_rates_test {
namespace {

class SummonRates : public SummonFixture {};

TEST_F(SummonRates, AMillionDrawsPerPoolMatchThePublishedRates) {
    constexpr int kDraws = 1'000'000;
    ASSERT_EQ(screen().GachaPoolList.size(), 4u);
    engine::Random::InitState(20261229);
    for (const auto& pool : screen().GachaPoolList) {
        const long long total = summon::TotalWeight(pool);
        ASSERT_GT(total, 0) << pool.PoolName;
        // Published (the rates popup's text) and table shares, by rarity.
        std::map<int, double> published, weights, measured;
        for (const auto& entry : pool.Nodes) {
            published[entry.Star] += std::stod(ProbabilityOfSummons::Percent(entry.Weight, total));
            weights[entry.Star] += 100.0 * entry.Weight / static_cast<double>(total);
        }
        std::map<std::string, int> stars;
        for (const auto& entry : pool.Nodes) stars.emplace(entry.ResultItem, entry.Star);
        for (int i = 0; i < kDraws; ++i) {
            const auto card = summon::PerformSinglePull(pool);
            ASSERT_TRUE(card);
            measured[stars.at(*card)] += 100.0 / kDraws;
        }
        for (const auto& [star, share] : weights) {
            std::printf("%-22s %d★ published %6.2f%%  table %6.2f%%  measured %6.3f%%\n", pool.PoolName.c_str(), star,
                        published[star], share, measured[star]);
            EXPECT_NEAR(measured[star], published[star], 0.2) << pool.PoolName << " " << star << "★";
            EXPECT_NEAR(measured[star], share, 0.2) << pool.PoolName << " " << star << "★";
        }
        EXPECT_EQ(measured.size(), weights.size()) << pool.PoolName << ": a rarity drawn that the table lacks";
    }
}

TEST_F(SummonRates, PityForcesAFiveStarExactlyWhenTheCounterReachesOne) {
    // Over many ten-pulls from every counter value, a 5-star is forced exactly at 1 and the
    // counter never lets 50 cards pass without one in a pool that has 5-stars.
    engine::Random::InitState(5);
    for (const auto& pool : screen().GachaPoolList) {
        bool hasFive = false;
        for (const auto& entry : pool.Nodes) hasFive |= entry.Star == summon::kGuaranteedStar;
        summon::PityCounter counter{50, 50, false};
        int sinceFive = 0;
        for (int pull = 0; pull < 2000; ++pull) {
            const int before = counter.remaining;
            summon::PityCounter step = counter;
            const auto cards = summon::PerformPull(1, pool, step);
            ASSERT_EQ(cards.size(), 1u);
            const bool five = summon::CardRarity(cards[0], pool) == summon::kGuaranteedStar;
            if (before == 1) {
                EXPECT_EQ(five, hasFive) << pool.PoolName;
                EXPECT_EQ(step.remaining, 50);
                EXPECT_TRUE(step.obtainedFiveStar);
            } else {
                EXPECT_EQ(step.remaining, five ? 50 : before - 1) << pool.PoolName;
            }
            sinceFive = five || before == 1 ? 0 : sinceFive + 1;
            EXPECT_LT(sinceFive, 50) << pool.PoolName;
            counter = step;
        }
    }
}

}  // namespace
}  // namespace summon_rates_test
