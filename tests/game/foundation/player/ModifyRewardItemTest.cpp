// Reading amounts and the one road of grants and costs: currencies by their backend codes,
// items and cards through "modifyItem", a grant with its record in one call, and the refusals
// that leave everything untouched.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/foundation/player/CardItemCustomData.h"
#include "platform/cloud/Analytics.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"

namespace reward_test {
namespace {

using platform::backend::PlayFabError;
using platform::backend::PlayFabErrorCode;
using Amounts = PlayFabUserDataManager::RewardAmounts;

// Changes currencies, items and cards through the player data manager against the local backend
// and compares three things: the manager's own amounts, the backend's balances and the number of
// calls sent. The fixture logs in first and then records the energy, diamond and timer events in
// lists. Modify waits for a change to finish and gives its result; the map form also lets the
// inventory refetch run. The tests rely on the balances of a new account, 10 energy and no
// diamonds or shards.
class ModifyRewardItem : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        LogIn();
        // Listening begins after the login, so the balances fetched there are not in the lists.
        // The flag tells a change's reply (false) from a fetched balance (true).
        data().onEnergyUpdated.Add([this](int amount, bool isFetch) { energyEvents.emplace_back(amount, isFetch); });
        data().onDiamondsUpdated.Add([this](int amount, bool isFetch) { diamondEvents.emplace_back(amount, isFetch); });
        data().onEnergyTimerUpdated.Add([this](engine::TimeSpan left) { energyTimer.push_back(left.TotalSeconds()); });
    }
    bool Modify(const std::string& id, int value) {
        // The false refuses a spend that would take the balance below zero; a test below passes
        // true to send such a spend anyway.
        return Await(data().ModifyRewardItem(id, value, false, "Debug"));
    }
    bool Modify(std::initializer_list<std::pair<std::string, int>> parts) {
        Amounts amounts;
        for (const auto& [id, value] : parts) amounts.insert(id, value);
        bool result = Await(data().ModifyRewardItem(std::move(amounts), false, "Debug"));
        RunFor(0.5);  // the inventory refetch after an item change
        return result;
    }
    // The last analytics event: its name, currency name and value.
    static std::tuple<std::string, std::string, int64_t> LastCurrencyEvent() {
        // There must be a record already, and its first two parameters must hold a string and a
        // 64-bit integer in that order, or std::get throws.
        const auto& record = platform::cloud::Analytics::Instance().Records().back();
        return {record.Name, std::get<std::string>(record.Parameters.at(0).Value),
                std::get<int64_t>(record.Parameters.at(1).Value)};
    }
    std::vector<std::pair<int, bool>> energyEvents, diamondEvents;
    std::vector<double> energyTimer;
};

TEST_F(ModifyRewardItem, TheEnergyTimerCountsDownToTheNextPointAndFetchesItWhenDue) {
    RunFor(2);
    EXPECT_TRUE(energyTimer.empty()) << "full energy: no point is coming";
    // Takes energy from 10 to 6. Below the maximum of 10 the next point begins to recharge.
    ASSERT_TRUE(Modify("currency_energy", -4));
    ASSERT_TRUE(Await(data().FetchInventory()));
    RunFrames(1);
    ASSERT_FALSE(energyTimer.empty());
    EXPECT_EQ(energyTimer.back(), 300) << "the currency's recharge time";
    RunFor(100);
    EXPECT_NEAR(energyTimer.back(), 200, 1);
    // One event at the start and one for each of the 100 seconds make about 101.
    EXPECT_NEAR(static_cast<double>(energyTimer.size()), 101, 1) << "once a second";
    // 305 seconds have now passed since the timer stood at 300, so one point has come in: 6
    // becomes 7. The next countdown is about 5 seconds old, hence the 295.
    RunFor(205);  // due: the balances are fetched again
    EXPECT_EQ(data().ReadRewardItemAmount("currency_energy"), 7);
    EXPECT_NEAR(energyTimer.back(), 295, 5) << "and the next point is on its way";
}

TEST_F(ModifyRewardItem, CurrencyGrantAndSpendStoreTheReplyRaiseTheEventAndLogAnalytics) {
    ASSERT_TRUE(Modify("currency_diamonds", 25));
    EXPECT_EQ(data().ReadRewardItemAmount("currency_diamonds"), 25);
    EXPECT_EQ(diamondEvents.back(), std::make_pair(25, false));
    // Analytics get the backend's currency code and not the reward id.
    EXPECT_EQ(LastCurrencyEvent(), std::make_tuple(std::string("earn_virtual_currency"), std::string("DM"), int64_t{25}));
    EXPECT_TRUE(logs().Contains("Successfully updated currency! "));

    ASSERT_TRUE(Modify("currency_energy", -4));
    EXPECT_EQ(data().ReadRewardItemAmount("currency_energy"), 6);
    EXPECT_EQ(energyEvents.back(), std::make_pair(6, false));
    // A spend is told apart by the event name; its value is logged as a positive 4.
    EXPECT_EQ(LastCurrencyEvent(), std::make_tuple(std::string("spend_virtual_currency"), std::string("EN"), int64_t{4}));
    // The local amount could be right while the backend's is not, so both are read.
    EXPECT_EQ(BackendBalance("EN"), 6);
}

TEST_F(ModifyRewardItem, ASpendBeyondTheBalanceIsRefusedWithNothingTaken) {
    const int subtracts = Calls(BackendCall::SubtractUserVirtualCurrency);
    // One more than the 10 held. The refusal is decided from the local amount, so the call count
    // stays the same.
    EXPECT_FALSE(Modify("currency_energy", -11));
    EXPECT_EQ(data().ReadRewardItemAmount("currency_energy"), 10);
    EXPECT_EQ(BackendBalance("EN"), 10);
    EXPECT_EQ(Calls(BackendCall::SubtractUserVirtualCurrency), subtracts);
    EXPECT_TRUE(energyEvents.empty());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "EN total amount 10 is less than 11. Subtraction will be ignored."));
}

TEST_F(ModifyRewardItem, ASpendFromZeroFailsWithTheArgumentErrorAndSendsNothing) {
    // A spend from a balance of 0 ends in an exception, while one that is merely too large gives
    // false. Callers have to handle both.
    auto task = data().ModifyRewardItem("currency_diamonds", -1, false, "Debug");
    // The task is run to its end by hand so that its exception can be looked at.
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.IsFaulted());
    try {
        std::rethrow_exception(task.Exception());
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "DM total amount is already 0. Subtraction will be ignored.");
    }
    EXPECT_EQ(Calls(BackendCall::SubtractUserVirtualCurrency), 0);
    // In a map the refusal fails the whole call before any part is sent.
    Amounts amounts;
    // The valid energy part goes in first. It isn't sent either, which shows that the check of the
    // later part comes before the first call.
    amounts.insert("currency_energy", 1);
    amounts.insert("currency_diamonds", -1);
    auto map = data().ModifyRewardItem(std::move(amounts), false, "Debug");
    ASSERT_TRUE(RunUntil([&] { return map.IsCompleted(); }));
    EXPECT_TRUE(map.IsFaulted());
    EXPECT_EQ(Calls(BackendCall::AddUserVirtualCurrency), 0);
    // The same spend allowed to go negative is sent (and refused by the backend).
    EXPECT_FALSE(Await(data().ModifyRewardItem("currency_diamonds", -1, true, "Debug")));
    // This warning comes from the backend's answer, so the spend did pass the local check.
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Error subtracting currency: "));
}

TEST_F(ModifyRewardItem, AMapSendsCurrenciesOneByOneAndItemsInOneModifyItemCall) {
    ASSERT_TRUE(Modify({{"currency_diamonds", 10}, {"card_010", 1}, {"item_exps", 3}}));
    EXPECT_EQ(Calls(BackendCall::AddUserVirtualCurrency), 1);
    // The card and the item share a single script call, while the currency went through its own.
    EXPECT_EQ(Calls(BackendCall::ExecuteCloudScript), 1);
    EXPECT_EQ(data().ReadRewardItemAmount("currency_diamonds"), 10);
    EXPECT_EQ(data().ReadRewardItemAmount("card_010"), 1);
    EXPECT_EQ(data().ReadRewardItemAmount("item_exps"), 3);
    // The card is kept in its own list and doesn't count among the items.
    ASSERT_EQ(data().cards.size(), 1u);
    EXPECT_EQ(data().items.size(), 1u);
    auto card = CardItemCustomData::FromCustomData(data().cards[0].CustomData);
    ASSERT_TRUE(card.has_value());
    // The number matches the id, "card_010" giving 10, and a newly granted card starts at level 1.
    EXPECT_EQ(card->Card_Number, 10);
    EXPECT_EQ(card->Card_Level, 1);
    // The info readers give a null pointer for something the player doesn't own, so callers must
    // check before using it.
    EXPECT_NE(data().ReadCardInfo("card_010"), nullptr);
    EXPECT_EQ(data().ReadItemInfo("item_expm"), nullptr);
    EXPECT_TRUE(logs().Contains("Item item_expm not exist in inventory"));
    // The items' analytics name the RewardItemId; the refetch raises the balances as fetched.
    EXPECT_EQ(LastCurrencyEvent(), std::make_tuple(std::string("earn_virtual_currency"), std::string("item_exps"), int64_t{3}));
    EXPECT_EQ(diamondEvents.back(), std::make_pair(10, true));
}

// Every part is checked before any is sent; the result is true only when every part succeeded.
TEST_F(ModifyRewardItem, AMapWithARefusedOrFailedPartIsFalseAndARefusalAppliesNothing) {
    // In these four calls a valid diamond grant comes with a part that must be refused: a spend of
    // 50 from 10 energy, an item count below zero, a stage id and an unknown currency. Any
    // diamonds on the backend afterwards would mean that a call was split.
    EXPECT_FALSE(Modify({{"currency_diamonds", 10}, {"currency_energy", -50}}));
    EXPECT_FALSE(Modify({{"currency_diamonds", 10}, {"item_exps", -1}}));
    EXPECT_FALSE(Modify({{"currency_diamonds", 10}, {"stage_story_main_001", 1}}));
    EXPECT_FALSE(Modify({{"currency_diamonds", 10}, {"currency_gold", 1}}));
    EXPECT_EQ(Calls(BackendCall::AddUserVirtualCurrency), 0);
    EXPECT_EQ(Calls(BackendCall::ExecuteCloudScript), 0);
    EXPECT_EQ(BackendBalance("DM"), 0);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Reward change refused: nothing of it was applied"));

    // An earlier part the backend fails makes the whole result false, and the rest is not sent.
    backend().FailNext(BackendCall::AddUserVirtualCurrency, 1, PlayFabError::Make(PlayFabErrorCode::InternalServerError, "x"));
    // The failure set up above hits the diamonds, the first part sent. The shards and the item
    // come after it and are dropped.
    EXPECT_FALSE(Modify({{"currency_diamonds", 10}, {"currency_shards", 2}, {"item_exps", 1}}));
    EXPECT_EQ(BackendBalance("SH"), 0);
    EXPECT_EQ(Calls(BackendCall::ExecuteCloudScript), 0);

    // An empty map is no success either: nothing was changed, so the result is false.
    EXPECT_FALSE(Modify({}));
    EXPECT_FALSE(Modify({{"gem_red", 1}}));
    EXPECT_EQ(Calls(BackendCall::ExecuteCloudScript), 0);
}

TEST_F(ModifyRewardItem, UnknownIdsReadZeroAndChangeNothing) {
    EXPECT_EQ(data().ReadRewardItemAmount("currency_gold"), 0);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Currency currency_gold not exist!"));
    // The read above has already logged the same warning. With the log cleared, the next check can
    // only be met by the change.
    logs().Clear();
    EXPECT_FALSE(Modify("currency_gold", 5));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Currency currency_gold not exist!"));
    EXPECT_FALSE(Modify("reward_box", 1));
    EXPECT_EQ(data().ReadRewardItemAmount("card_099"), 0);
    EXPECT_EQ(data().ReadRewardItemAmount("nothing"), 0);
    // An instance without a count is passed over for the next one with the id.
    data().cards = {{.ItemId = "card_010"}, {.ItemId = "card_010", .RemainingUses = 2}};
    EXPECT_EQ(data().ReadRewardItemAmount("card_010"), 2);
}

TEST_F(ModifyRewardItem, ElementMaterialsIncludeLightAndDark) {
    // Different amounts for the elements, so one material read in place of another would show.
    ASSERT_TRUE(Modify({{"item_lightmaterial", 2}, {"item_darkmaterial", 5}, {"item_firematerial", 1}}));
    EXPECT_EQ(data().ReadElementMaterialAmount(CardType::ElementType::Light), 2);
    EXPECT_EQ(data().ReadElementMaterialAmount(CardType::ElementType::Dark), 5);
    EXPECT_EQ(data().ReadElementMaterialAmount(CardType::ElementType::Fire), 1);
    EXPECT_EQ(data().ReadElementMaterialAmount(CardType::ElementType::Water), 0);
    // A value outside the enum gives 0 and a warning.
    EXPECT_EQ(data().ReadElementMaterialAmount(static_cast<CardType::ElementType>(9)), 0);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Unknown element type: 9"));
}

TEST_F(ModifyRewardItem, RechargeReadersGiveEnergysRecordAndNothingForOtherKinds) {
    // Energy alone has recharge data in these checks. The item, the card and the diamonds read as
    // 0 or as DateTime::MinValue.
    EXPECT_EQ(data().ReadRewardItemRechargeMax("currency_energy"), 10);
    EXPECT_EQ(data().ReadRewardItemRechargeMax("item_exps"), 0);
    EXPECT_EQ(data().ReadRewardItemRechargeTime("card_010"), engine::DateTime::MinValue);
    EXPECT_EQ(data().ReadRewardItemSecondsToRecharge("currency_diamonds"), 0);
}

TEST_F(ModifyRewardItem, AGrantAndItsRecordAreAppliedTogetherOrNotAtAll) {
    Amounts grant;
    // Mixes an earning, a spend and an item, to show that one call carries all three kinds along
    // with the record.
    grant.insert("currency_diamonds", 30);
    grant.insert("currency_energy", -2);
    grant.insert("item_exps", 3);
    // Counted before the call, so that the difference covers this grant alone.
    const int calls = Calls(BackendCall::GrantAndUpdateUserData);
    ASSERT_TRUE(Await(data().GrantAndRecord(grant, {{"ClaimedMessage_1", "1"}}, "Mail")));
    EXPECT_EQ(Calls(BackendCall::GrantAndUpdateUserData) - calls, 1);
    EXPECT_EQ(BackendBalance("DM"), 30);
    // 10 less the 2 spent. The refused spend of 9 further down is measured against this 8.
    EXPECT_EQ(BackendBalance("EN"), 8);
    EXPECT_EQ(BackendUserData("ClaimedMessage_1"), "1");
    EXPECT_EQ(data().ReadUserData("ClaimedMessage_1", ""), "1") << "readers see the record at once";
    EXPECT_EQ(data().ReadRewardItemAmount("currency_diamonds"), 30);
    // The new balances come with the reply to the grant, not from a fetch, so the flag is false.
    EXPECT_EQ(diamondEvents.back(), std::make_pair(30, false));
    EXPECT_EQ(energyEvents.back(), std::make_pair(8, false));
    // The item's amount isn't there at once like the balances, so the test waits for it.
    ASSERT_TRUE(RunUntil([] { return data().ReadRewardItemAmount("item_exps") == 3; }));

    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> parts;
    } refused[] = {
        {"an unknown item after a currency", {{"currency_diamonds", 5}, {"item_gold", 1}}},
        {"a spend beyond the balance", {{"currency_diamonds", 5}, {"currency_energy", -9}}},
        {"a spend from zero", {{"currency_diamonds", 5}, {"currency_shards", -1}}},
        {"an unknown kind", {{"currency_diamonds", 5}, {"gold", 1}}},
    };
    // Each case starts with 5 diamonds that could be granted and follows with a part that can't.
    // One applied by halves would lift the diamonds from 30 to 35.
    for (const auto& c : refused) {
        Amounts parts;
        for (const auto& [id, value] : c.parts) parts.insert(id, value);
        EXPECT_FALSE(Await(data().GrantAndRecord(parts, {{"ClaimedMessage_2", "1"}}, "Mail"))) << c.what;
    }
    // The amount from the first grant, unchanged after four refusals.
    EXPECT_EQ(BackendBalance("DM"), 30);
    EXPECT_EQ(BackendUserData("ClaimedMessage_2"), "<none>");
    // The second argument is what the reader gives for a missing key, so "none" shows that no
    // local copy of the record was kept.
    EXPECT_EQ(data().ReadUserData("ClaimedMessage_2", "none"), "none");
}

}  // namespace
}  // namespace reward_test
