/*
 * Runs the two reward-text parsers over one table of cases and compares each outcome as a single
 * string, so a failed parse and a wrong field value show up in the same check. Describe builds
 * that string, and the ranged flag of a case picks the parser.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/titledata/RewardFormat.h"

namespace {

std::string Describe(bool ok, const RewardData& r) {
    if (!ok) return "fail";
    return r.rewardID + " " + std::to_string(r.minAmont) + ".." + std::to_string(r.maxAmont) + " p" +
           std::to_string(r.probability);
}

TEST(RewardSpec, FixedAndRangedForms) {
    struct Case {
        bool ranged;
        const char* text;
        const char* expected;
    };
    // The probability part counts only in the ranged form: "currency_diamonds/10/0.5" gives p1 as
    // fixed text. Range order isn't checked, so 30-10 parses as 30..10, and the fixed form takes
    // -3 while the ranged form rejects -5.
    const Case cases[] = {
        {false, "currency_diamonds/50", "currency_diamonds 50..50 p1.000000"},
        {false, "currency_diamonds/10/0.5", "currency_diamonds 10..10 p1.000000"},
        {false, "item_exps/-3", "item_exps -3..-3 p1.000000"},
        {false, "currency_diamonds/10-20/0.5", "fail"},
        {false, "currency_diamonds", "fail"},
        {false, "currency_diamonds/", "fail"},
        {false, "currency_diamonds/ten", "fail"},
        {false, "/5", " 5..5 p1.000000"},
        {true, "currency_diamonds/10-20/0.5", "currency_diamonds 10..20 p0.500000"},
        {true, "currency_coins/7", "currency_coins 7..7 p1.000000"},
        {true, "currency_coins/30-10", "currency_coins 30..10 p1.000000"},
        {true, "currency_coins/1-2-3", "currency_coins 1..2 p1.000000"},
        {true, "currency_coins/7/0.25/extra", "currency_coins 7..7 p0.250000"},
        {true, "currency_coins/-5", "fail"},
        {true, "currency_coins/10-", "fail"},
        {true, "currency_coins/10-20/often", "fail"},
        {true, "currency_coins", "fail"},
    };
    for (const auto& c : cases) {
        RewardData reward;
        std::string error;
        bool ok = c.ranged ? RewardSpec::TryParseRanged(c.text, reward, error)
                           : RewardSpec::TryParseFixed(c.text, reward, error);
        EXPECT_EQ(Describe(ok, reward), c.expected) << (c.ranged ? "ranged " : "fixed ") << c.text;
        // A parser must leave error empty on success and fill it on failure.
        EXPECT_EQ(ok, error.empty()) << c.text;
    }
}

}  // namespace
