// The monthly sign-in calendar on the virtual clock: the sign-in on opening, the sequence days,
// make-ups with their daily limit and price, the card that replaces day 28 once, the new cycle,
// and calls refused by the backend, which leave the record and the balances as they were.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/economy/IAPPackPopup.h"
#include "game/economy/UIPopupMonthDailyReward.h"
#include "tests/game/economy/EconomyFixture.h"

namespace month_daily_reward_test {
namespace {

class MonthDailyRewardTest : public EconomyFixture {
protected:
    static UIPopupMonthDailyReward& calendar() { return *UIPopupMonthDailyReward::instance; }
    void Open() {
        calendar().EnableContainer(true);
        WaitForCalls();
    }
    void Close() { calendar().OnClick_ClosePopup(); }
    void MakeUp() {
        Tap(calendar().makeUpButton);
        WaitForCalls();
    }
    nlohmann::json Stored() {
        const std::string text = BackendUserData("MonthDailyRewards");
        return text == "<none>" ? nlohmann::json() : nlohmann::json::parse(text);
    }
    int StoredCount() { return Stored().is_object() ? Stored()["signInCount"].get<int>() : 0; }
    static std::string Tile(int index) {
        auto& tile = *calendar().MonthDailyRewards.at(static_cast<std::size_t>(index));
        return std::string(tile.dayText->text) + " " + tile.itemID + " " + std::string(tile.amountText->text) + " " +
               std::string(tile.stateText->text) + (tile.claimedObj->activeSelf() ? " +" : "");
    }
};

TEST_F(MonthDailyRewardTest, TheFirstOpeningSignsInDayOneAndASecondOpeningTheSameDayDoesNot) {
    const int coins = BackendBalance("CN");
    Open();
    EXPECT_EQ(BackendBalance("CN"), coins + 1000);
    EXPECT_EQ(StoredCount(), 1);
    EXPECT_EQ(Stored()["dayOneDate"], UIPopupMonthDailyReward::FormatDate(engine::DateTime::Today()));
    EXPECT_EQ(calendar().MonthDailyRewards.size(), 30u);
    EXPECT_EQ(Tile(0), "1 currency_coins 1000 Today +");
    EXPECT_EQ(Tile(1), "2 item_exps 2 ");
    EXPECT_EQ(std::string(calendar().makeUpText->text), "0 login(s) to make up");
    EXPECT_FALSE(calendar().makeUpButton->interactable);
    EXPECT_FALSE(calendar().signInButton->interactable);
    const std::string screen = Screen();
    EXPECT_NE(screen.find("0 login(s) to make up"), std::string::npos) << screen;

    Close();
    Open();
    RelaunchAndLogIn();
    Open();
    EXPECT_EQ(BackendBalance("CN"), coins + 1000);
    EXPECT_EQ(StoredCount(), 1);
    EXPECT_EQ(Calls(BackendCall::GrantAndUpdateUserData), 0) << "the new engine sent no sign-in";
}

// Signed on the 1st, opened on the 6th: day 2, then three make-ups for days 3 to 5 at 70
// diamonds each, then the limit; on the 7th day 6 and one more make-up.
TEST_F(MonthDailyRewardTest, MissedDaysAreMadeUpForSeventyDiamondsThreeADay) {
    Open();
    Close();
    PassDays(5);
    SetDiamonds(300);
    Open();
    EXPECT_EQ(StoredCount(), 2);
    EXPECT_EQ(calendar().makeupnum, 4);
    EXPECT_EQ(std::string(calendar().makeUpText->text), "4 login(s) to make up");
    EXPECT_EQ(Tile(2).substr(0, 2), "3 ");
    EXPECT_NE(Tile(2).find("Missed"), std::string::npos);
    for (int k = 0; k < 3; ++k) MakeUp();
    EXPECT_EQ(StoredCount(), 5);
    EXPECT_EQ(BackendBalance("DM"), 300 - 210 + 20) << "day 4 grants 20 diamonds";
    EXPECT_EQ(std::string(calendar().makeUpLimitText->text), "You can only make it up three times a day (0/3)");
    EXPECT_EQ(calendar().makeupnum, 1);
    EXPECT_FALSE(calendar().makeUpButton->interactable);
    Close();
    PassDays(1);
    Open();
    EXPECT_EQ(StoredCount(), 6);
    EXPECT_EQ(calendar().makeupnum, 1);
    EXPECT_TRUE(calendar().makeUpButton->interactable);
}

TEST_F(MonthDailyRewardTest, TooFewDiamondsOpenTheShortagePopupAndChangeNothing) {
    Open();
    Close();
    PassDays(2);
    Open();
    SetDiamonds(69);
    MakeUp();
    EXPECT_TRUE(IAPPackPopup::instance->isShown);
    EXPECT_EQ(IAPPackPopup::notEnoughType, 0);
    EXPECT_EQ(StoredCount(), 2);
    EXPECT_EQ(BackendBalance("DM"), 69);
    EXPECT_TRUE(calendar().makeUpButton->interactable);
}

// A refused call advances nothing: the sign-in stays open, a make-up takes no diamonds.
TEST_F(MonthDailyRewardTest, ARefusedSignInOrMakeUpLeavesTheRecordAndBalances) {
    const int coins = BackendBalance("CN");
    FailGrants();
    Open();
    ASSERT_TRUE(RunUntil([] { return !UIPopupMonthDailyReward::instance->claiming(); }, 10));
    EXPECT_EQ(BackendBalance("CN"), coins);
    EXPECT_EQ(BackendUserData("MonthDailyRewards"), "<none>");
    EXPECT_EQ(calendar().save.signInCount, 0);
    EXPECT_TRUE(calendar().signInButton->interactable);
    EXPECT_TRUE(errorPopupShown());
    Tap(calendar().signInButton);
    WaitForCalls();
    EXPECT_EQ(StoredCount(), 1);
    EXPECT_EQ(BackendBalance("CN"), coins + 1000);

    Close();
    PassDays(3);
    Open();
    SetDiamonds(100);
    FailGrants();
    Tap(calendar().makeUpButton);
    ASSERT_TRUE(RunUntil([] { return !UIPopupMonthDailyReward::instance->claiming(); }, 10));
    WaitForCalls();
    EXPECT_EQ(BackendBalance("DM"), 100);
    EXPECT_EQ(StoredCount(), 2);
    EXPECT_EQ(calendar().makeupnum, 2);
    EXPECT_TRUE(calendar().makeUpButton->interactable);
}

// Day 28 of the first cycle is the card of row 32 (with the new-card popup); 30 days after the
// first sign-in the cycle starts again and day 28 is then its own row.
TEST_F(MonthDailyRewardTest, DayTwentyEightGivesTheCardOnceAndCyclesRestart) {
    const auto start = engine::DateTime::Today().AddDays(-27);
    UIPopupMonthDailyReward::Save save;
    save.dayOneDate = start;
    save.lastSignInDate = engine::DateTime::Today().AddDays(-1);
    save.signInCount = 27;
    ASSERT_TRUE(Await(data().SetUserData("MonthDailyRewards", save.ToJson())));
    Open();
    EXPECT_EQ(StoredCount(), 28);
    EXPECT_TRUE(Stored()["cardRewardClaimed"].get<bool>());
    EXPECT_NE(data().ReadCardInfo("card_010"), nullptr);
    EXPECT_TRUE(PopupNewCard::instance->container->activeSelf());
    EXPECT_EQ(Tile(27).substr(0, 27), "28 currency_moonstones 5 To") << "the card row is gone from the tiles";

    Close();
    PassDays(3);
    Open();
    EXPECT_EQ(StoredCount(), 1) << "a new cycle's first sign-in";
    EXPECT_EQ(Stored()["dayOneDate"], UIPopupMonthDailyReward::FormatDate(engine::DateTime::Today()));
    EXPECT_TRUE(Stored()["cardRewardClaimed"].get<bool>());
}

TEST(MonthDailyRewardSave, TheRecordReadsBackAsWrittenAndIgnoresWhatItDoesNotKnow) {
    UIPopupMonthDailyReward::Save save;
    EXPECT_EQ(save.ToJson(),
              R"({"dayOneDate":"1900-04-30T00:00:00","lastSignInDate":"1900-04-30T00:00:00","signInCount":0,)"
              R"("cardRewardClaimed":false,"lastMakeUpDate":"1900-04-30T00:00:00","makeupDailyNum":0})");
    auto read = UIPopupMonthDailyReward::Save::FromJson(
        R"({"signInCount":4,"extra":1,"dayOneDate":"2026-06-11T00:00:00+00:00","cardRewardClaimed":true})", save);
    EXPECT_EQ(read.signInCount, 4);
    EXPECT_TRUE(read.cardRewardClaimed);
    EXPECT_EQ(read.dayOneDate.Date(), engine::DateTime(2026, 6, 11));
    EXPECT_EQ(read.lastMakeUpDate, UIPopupMonthDailyReward::minDate);
}

}  // namespace
}  // namespace month_daily_reward_test
