// User-data writes and reads over the fetched copy, the inventory split, and the account event.
#include <gtest/gtest.h>

#include "tests/game/foundation/player/PlayerDataFixture.h"

namespace userdata_test {
namespace {

using platform::backend::PlayFabError;
using platform::backend::PlayFabErrorCode;

// Every test starts from a logged-in player whose data has been fetched, because SetUp runs the
// whole login first. Reads such as ReadUserData and ReadCardList look at the client's fetched
// copy, while BackendUserData looks at the backend itself, and the tests compare the two around a
// write or fetch. Failures are queued with FailNext just before the call they should hit, so the
// login is not affected by them.
class UserData : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        // The scene must be booted before this, as the login uses its managers. If the login
        // fails, gtest skips the test body.
        LogIn();
    }
};

// The copy is not changed ahead of the backend: while the write is in flight the read still gives
// the default "none". Once it completes, the int 5 is read back as the text "5".
TEST_F(UserData, AWriteIsSeenOnlyOnceItHasCompletedAndADeleteRemovesTheKey) {
    auto write = data().SetUserData("StagesManager", 5);
    EXPECT_TRUE(data().settingUserData());
    EXPECT_EQ(data().ReadUserData("StagesManager", "none"), "none");
    ASSERT_TRUE(RunUntil([&] { return write.IsCompleted(); }));
    EXPECT_TRUE(write.Result());
    EXPECT_FALSE(data().settingUserData());
    EXPECT_EQ(data().ReadUserData("StagesManager", "none"), "5");
    EXPECT_EQ(BackendUserData("StagesManager"), "5");
    EXPECT_TRUE(logs().Contains("Set user data StagesManager"));

    ASSERT_TRUE(Await(data().SetUserData({{"MonthDailyRewards", "{}"}, {"CurrencyExchange", "{\"a\":1}"}})));
    EXPECT_EQ(data().ReadUserData("CurrencyExchange", ""), "{\"a\":1}");

    ASSERT_TRUE(Await(data().DeleteUserData({"StagesManager", "MonthDailyRewards"})));
    EXPECT_TRUE(logs().Contains("Successfully deleted user data"));
    EXPECT_FALSE(data().IsUserDataHasKey("StagesManager"));
    EXPECT_FALSE(data().IsUserDataHasKey("MonthDailyRewards"));
    // A delete takes only the keys it names.
    EXPECT_TRUE(data().IsUserDataHasKey("CurrencyExchange"));
}

// The second write starts while the first is still in flight and outlives it. A flag simply
// cleared by whichever write ended first would already be false at the check in between.
TEST_F(UserData, OverlappingWritesKeepTheFlagUntilTheLastEnds) {
    backend().SetLatencyFrames(3);
    auto first = data().SetUserData("A", "1");
    RunFrames(2);
    auto second = data().SetUserData("B", "2");
    ASSERT_TRUE(RunUntil([&] { return first.IsCompleted(); }));
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_TRUE(data().settingUserData());
    ASSERT_TRUE(RunUntil([&] { return second.IsCompleted(); }));
    EXPECT_FALSE(data().settingUserData());
}

TEST_F(UserData, AFailedWriteIsFalseLeavesTheCopyAndClearsTheFlag) {
    backend().FailNext(BackendCall::UpdateUserData, 1, PlayFabError::Make(PlayFabErrorCode::InternalServerError, "full"));
    EXPECT_FALSE(Await(data().SetUserData("StagesManager", "x")));
    EXPECT_FALSE(data().settingUserData());
    EXPECT_FALSE(data().IsUserDataHasKey("StagesManager"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Got error setting user data"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "full"));

    // A refetch that fails after a successful write does not change the write's result.
    backend().FailNext(BackendCall::GetUserData, 1, PlayFabError::Make(PlayFabErrorCode::InternalServerError, "busy"));
    // The result speaks for the write alone, so true does not promise that the fetched copy
    // already shows the new value.
    EXPECT_TRUE(Await(data().SetUserData("StagesManager", "y")));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Got error retrieving user data:"));
    // A failed fetch must clear its flag too, or the client would seem to be fetching for good.
    EXPECT_FALSE(data().fetchingUserData());
}

TEST_F(UserData, TheInventoryFetchSplitsCardsFromItemsAndRaisesTheBalancesWithListeners) {
    // Adds the card and the item on the backend only; the client's lists do not know of them until
    // FetchInventory runs.
    backend().local()->ExecuteCloudScript(
        backend().playFabId(),
        {.FunctionName = "modifyItem", .FunctionParameter = {{"itemIdAmountDict", {{"card_010", 1}, {"item_exps", 4}}}}});
    std::vector<int> shards, coins;
    // The listeners keep only events marked as coming from a fetch.
    data().onShardsUpdated.Add([&](int amount, bool isFetch) { if (isFetch) shards.push_back(amount); });
    data().onCoinsUpdated.Add([&](int amount, bool isFetch) { if (isFetch) coins.push_back(amount); });
    // Held as a reference across both fetches, to show that callers may keep it: a successful
    // fetch changes the contents, not the list object.
    auto& cards = data().ReadCardList();
    ASSERT_TRUE(Await(data().FetchInventory()));
    ASSERT_EQ(cards.size(), 1u);  // the list read before the fetch is refilled in place
    EXPECT_EQ(cards[0].ItemId, "card_010");
    ASSERT_EQ(data().ReadItemList().size(), 1u);
    EXPECT_EQ(data().ReadItemList()[0].ItemId, "item_exps");
    // Exactly one event per currency and fetch, raised here with a balance of 0.
    EXPECT_EQ(shards, std::vector<int>{0});
    EXPECT_EQ(coins, std::vector<int>{0});
    EXPECT_TRUE(logs().Contains("card_010:1 {\"Card_Exp\":0"));

    backend().FailNext(BackendCall::GetUserInventory, 1, PlayFabError::Make(PlayFabErrorCode::InternalServerError, "no"));
    EXPECT_FALSE(Await(data().FetchInventory()));
    // A failed fetch leaves the last good list in place instead of emptying it.
    EXPECT_EQ(cards.size(), 1u);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Error getting currency: no"));
}

// Listeners are called once even on failure, so the event means that the fetch has ended, not that
// new account data arrived. The known id stays as it was.
TEST_F(UserData, AFailedAccountFetchStillRaisesTheAccountEvent) {
    int raised = 0;
    data().onAccountInfoUpdated.Add([&] { ++raised; });
    backend().FailNext(BackendCall::GetAccountInfo, 1, PlayFabError::Make(PlayFabErrorCode::InternalServerError, "gone"));
    const std::string id = data().playFabID;
    EXPECT_FALSE(Await(data().FetchAccountInfo()));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(data().playFabID, id);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Error getting account info: gone"));
}

}  // namespace
}  // namespace userdata_test
