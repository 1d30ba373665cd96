#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

using engine::Random;

std::vector<double> Draws() {
    std::vector<double> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(Random::Range(0, 1000));
        out.push_back(Random::Range(-1.0f, 1.0f));
        out.push_back(Random::value());
        out.push_back(static_cast<double>(Random::NextUInt64() >> 11));
    }
    return out;
}

TEST(Random, SameSeedSameDraws) {
    Random::InitState(12345);
    const auto first = Draws();
    Random::InitState(12345);
    EXPECT_EQ(Draws(), first);
    Random::InitState(54321);
    EXPECT_NE(Draws(), first);
}

TEST(Random, RangesStayInBounds) {
    Random::InitState(1);
    std::set<int> ints;
    for (int i = 0; i < 500; ++i) {
        const int v = Random::Range(3, 5);
        ASSERT_TRUE(v == 3 || v == 4) << v;
        ints.insert(v);
        const float f = Random::Range(2.0f, 2.5f);
        ASSERT_TRUE(f >= 2.0f && f <= 2.5f) << f;
        const float u = Random::value();
        ASSERT_TRUE(u >= 0.0f && u <= 1.0f) << u;
    }
    EXPECT_EQ(ints.size(), 2u);
    EXPECT_EQ(Random::Range(7, 7), 7);
    const int swapped = Random::Range(5, 3);
    EXPECT_TRUE(swapped == 3 || swapped == 4);
    const int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

}  // namespace
