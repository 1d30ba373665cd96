/*
 * Checks the backend client against a local backend: when answers arrive, what survives an engine
 * restart, which errors calls give, and what happens when the database cannot be opened. The tests
 * boot an empty engine, install a client over temporary content and, apart from the callback test,
 * pass their calls through helpers that step frames until the answer is in and then unpack its
 * result or error. Nothing answers inside a call, so frames must run before an answer is read. The
 * client ends with the engine: after a restart a new one has to be installed, while the stored
 * player data stays.
 */
#include <gtest/gtest.h>

#include "engine/core/time/WallClock.h"
#include "engine/io/DataFolder.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/local/LocalBackend.h"
#include "tests/platform/LocalBackendFixture.h"
#include "tests/support/EngineFixture.h"

namespace platform::backend::testing {
namespace {

class BackendClientTest : public EngineFixture {
protected:
    // The content is on disk before a client is installed, since contentPath points at it.
    // Installing is left to the tests, so that one can name its own database instead.
    void SetUp() override {
        EngineFixture::SetUp();
        WriteTestContent(content_ / "content");
        BootEmpty();
    }

    // No database path is given, so the backend takes its place from the engine's data folder;
    // that lets a second client find the same player after a restart.
    BackendClient& Client() { return BackendClient::Install({.contentPath = content_ / "content"}); }

    // Steps frames until the task has finished and returns its answer.
    template <class R>
    BackendResponse<R> Wait(engine::Task<BackendResponse<R>> task) {
        // Answers are delivered by frames, so waiting without stepping them would never end. After
        // 5 s without an answer the expectation fails and an empty response is returned, which
        // keeps an unfinished task from being asked for its result.
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 5.0));
        return task.IsCompleted() ? task.Result() : BackendResponse<R>{};
    }
    template <class R>
    R Ok(engine::Task<BackendResponse<R>> task) {
        auto response = Wait(std::move(task));
        EXPECT_TRUE(response.ok()) << (response.Error ? response.Error->GenerateErrorReport() : "no answer");
        // After a failed call this hands back a default R, so the test records the failure and
        // goes on instead of reading an empty optional. Failed() does the same with the error.
        return response.Result.value_or(R{});
    }
    template <class R>
    PlayFabError Failed(engine::Task<BackendResponse<R>> task) {
        auto response = Wait(std::move(task));
        EXPECT_FALSE(response.ok());
        return response.Error.value_or(PlayFabError{});
    }
    int Held(BackendClient& client, const std::string& itemId) {
        for (const auto& item : Ok(client.GetUserInventoryAsync()).Inventory) {
            if (item.ItemId == itemId) return item.RemainingUses.value_or(0);
        }
        return 0;
    }

    testing_support::TempFolder content_;
};

TEST_F(BackendClientTest, AnswersArriveOnALaterFrameNeverInsideTheCall) {
    auto& client = Client();
    int answers = 0;
    auto count = [&](const LoginResult&) { ++answers; };
    client.LoginWithCustomID({"guest", true}, count, nullptr);
    EXPECT_EQ(answers, 0);
    // The login state changes with the answer, not with the call; both come one frame later, the
    // delay a new client starts with.
    EXPECT_FALSE(client.IsClientLoggedIn());
    RunFrames(1);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(client.IsClientLoggedIn());

    client.SetLatencyFrames(3);
    client.LoginWithCustomID({"guest", true}, count, nullptr);
    // With a delay of 3 frames, two bring nothing and the third brings the answer.
    RunFrames(2);
    EXPECT_EQ(answers, 1);
    RunFrames(1);
    EXPECT_EQ(answers, 2);

    client.SetLatencyMs(500);
    client.LoginWithCustomID({"guest", true}, count, nullptr);
    // 0.45 s is short of the 500 ms delay; 0.45 + 0.1 = 0.55 s is past it.
    RunFor(0.45);
    EXPECT_EQ(answers, 2);
    RunFor(0.1);
    EXPECT_EQ(answers, 3);

    // Errors too.
    bool failed = false;
    // Takes the place of the 500 ms, so one frame is enough again. The false in the login below
    // forbids creating an account, which turns an unknown id into an error.
    client.SetLatencyFrames(1);
    client.LoginWithCustomID({"nobody", false}, nullptr,
                             [&](const PlayFabError& e) { failed = e.Error == PlayFabErrorCode::AccountNotFound; });
    EXPECT_FALSE(failed);
    RunFrames(1);
    EXPECT_TRUE(failed);
}

TEST_F(BackendClientTest, AGuestsProgressIsThereAfterTheEngineRestarts) {
    std::string player;
    {
        // The reference is confined to this block because the client it names ends with the
        // restart; the player id is kept outside for the comparison.
        auto& client = Client();
        auto login = Ok(client.LoginWithCustomIDAsync({"device-guid", true}));
        ASSERT_TRUE(login.NewlyCreated);
        player = login.PlayFabId;
        EXPECT_EQ(client.playFabId(), player);
        client.SetServerTimeSkew(engine::TimeSpan::FromSeconds(11));  // the server clock follows the wall clock
        auto serverTime = Ok(client.GetTimeAsync()).Time;
        EXPECT_EQ(serverTime - engine::WallClock::UtcNow(), engine::TimeSpan::FromSeconds(11));

        EXPECT_EQ(Ok(client.AddUserVirtualCurrencyAsync({"DM", 100})).Balance, 100);
        EXPECT_EQ(Ok(client.SubtractUserVirtualCurrencyAsync({"DM", 30})).Balance, 70);
        // The script takes a map of item ids to changes: 1 card and 3 item_exps here, then -1
        // item_exps, which leaves 3 - 1 = 2 for the check after the restart.
        auto script = Ok(client.ExecuteCloudScriptAsync(
            {"modifyItem", Json{{"itemIdAmountDict", {{"card_010", 1}, {"item_exps", 3}}}}, true}));
        EXPECT_TRUE(script.FunctionResult.contains("Message"));
        Ok(client.ExecuteCloudScriptAsync({"modifyItem", Json{{"itemIdAmountDict", {{"item_exps", -1}}}}, true}));
        Ok(client.UpdateUserDataAsync({.Data = {{"PlayerPrefsBackup", "{\"SaveTime\":\"01/02/2030 10:00:00\"}"}}}));
        Ok(client.WritePlayerEventAsync({"CharaterCloths", Json{{"Charater", "MC"}, {"Action", "Buy"}}, std::nullopt}));
        auto titles = Ok(client.GetTitleDataAsync({{"StageMapNameData", "StageMapArrangementData"}})).Data;
        ASSERT_EQ(titles.size(), 2u);
        // In sorted order StageMapArrangementData would come first, so the answer is not sorted:
        // the name asked for first is at the front.
        EXPECT_EQ(titles.begin()->first, "StageMapNameData");
    }

    Restart();
    auto& client = BackendClient::Instance();  // the restart ended the old client
    EXPECT_FALSE(client.IsClientLoggedIn());
    auto& fresh = Client();
    // With creation off, the login succeeds only if the account is found in the stored data.
    auto login = Ok(fresh.LoginWithCustomIDAsync({"device-guid", false}));
    EXPECT_FALSE(login.NewlyCreated);
    EXPECT_EQ(login.PlayFabId, player);
    EXPECT_EQ(Ok(fresh.GetAccountInfoAsync()).AccountInfo.CustomIdInfo->CustomId, "device-guid");
    auto inventory = Ok(fresh.GetUserInventoryAsync());
    // DM is the 100 - 30 from before the restart. No call in this test touches EN, so its 5 comes
    // from the backend's own side.
    EXPECT_EQ(inventory.VirtualCurrency["DM"], 70);
    EXPECT_EQ(inventory.VirtualCurrency["EN"], 5);
    ASSERT_EQ(inventory.Inventory.size(), 2u);
    EXPECT_EQ(inventory.Inventory[0].ItemId, "card_010");
    EXPECT_EQ(inventory.Inventory[0].CustomData.at("Card_Level"), "1");
    EXPECT_EQ(inventory.Inventory[1].RemainingUses, 2);
    // An empty key list does not filter the answer, so the saved entry is in it.
    auto data = Ok(fresh.GetUserDataAsync({player, {}})).Data;
    EXPECT_EQ(data.at("PlayerPrefsBackup").Value, "{\"SaveTime\":\"01/02/2030 10:00:00\"}");
    // Read straight from the local backend. The second login put no event after it: the last entry
    // is still the one written before the restart.
    auto events = fresh.local()->ReadPlayerEvents(player);
    EXPECT_EQ(events.back().EventName, "CharaterCloths");
}

TEST_F(BackendClientTest, CallsFailWithoutNetworkLoginOrWhenTold) {
    auto& client = Client();
    EXPECT_EQ(Failed(client.GetUserInventoryAsync()).Error, PlayFabErrorCode::NotAuthenticated);
    Ok(client.LoginWithCustomIDAsync({"guest", true}));

    SetReachable(false);
    auto offline = Failed(client.AddUserVirtualCurrencyAsync({"DM", 5}));
    EXPECT_EQ(offline.Error, PlayFabErrorCode::ConnectionError);
    // Code 0 stands for a call that never got a reply from a server.
    EXPECT_EQ(offline.HttpCode, 0);
    SetReachable(true);

    client.FailNext(BackendCall::AddUserVirtualCurrency, 2,
                    PlayFabError::Make(PlayFabErrorCode::InternalServerError, "injected"));
    EXPECT_EQ(Failed(client.AddUserVirtualCurrencyAsync({"DM", 5})).ErrorMessage, "injected");
    EXPECT_EQ(Failed(client.AddUserVirtualCurrencyAsync({"DM", 5})).ErrorMessage, "injected");
    EXPECT_EQ(Ok(client.AddUserVirtualCurrencyAsync({"DM", 5})).Balance, 5);  // only the last one reached the backend
    // Counts the calls made, not those that got through: 1 offline, 2 injected and 1 answered make
    // 4. The balance of 5 above shows that the three failed ones added nothing, then or later.
    EXPECT_EQ(client.CallCount(BackendCall::AddUserVirtualCurrency), 4);

    // This player holds no item_exps, so taking one would go below zero and is refused. The report
    // is the message followed by a line with the item, the amount held and the change.
    auto refused =
        Failed(client.ExecuteCloudScriptAsync({"modifyItem", Json{{"itemIdAmountDict", {{"item_exps", -1}}}}, true}));
    EXPECT_EQ(refused.Error, PlayFabErrorCode::NoRemainingUses);
    EXPECT_EQ(refused.ErrorName(), "NoRemainingUses");
    EXPECT_EQ(refused.HttpCode, 400);
    EXPECT_EQ(refused.GenerateErrorReport(), refused.ErrorMessage + "\nitem_exps: held 0, change -1");

    client.ForgetAllCredentials();
    EXPECT_FALSE(client.IsClientLoggedIn());
    EXPECT_EQ(Failed(client.GetUserDataAsync()).Error, PlayFabErrorCode::NotAuthenticated);
}

TEST_F(BackendClientTest, AnUnreadableDatabaseFailsEveryCallWithoutACrash) {
    // The file has to be in place before Install opens it; 4096 bytes of one letter are no
    // database.
    WriteFile(std::filesystem::path(dataPath()) / "broken.db", std::string(4096, 'x'));
    auto& client = BackendClient::Install({.databasePath = std::filesystem::path(dataPath()) / "broken.db",
                                           .contentPath = content_ / "content"});
    // A null local() shows that the client has no backend behind it. The client itself still
    // exists, takes calls and answers them with an error that names the file.
    EXPECT_EQ(client.local(), nullptr);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "broken.db"));
    auto error = Failed(client.LoginWithCustomIDAsync({"guest", true}));
    EXPECT_EQ(error.Error, PlayFabErrorCode::InternalServerError);
    EXPECT_NE(error.ErrorMessage.find("broken.db"), std::string::npos);
}

TEST_F(BackendClientTest, WithoutADataFolderTheBackendIsRefusedAndNothingIsWrittenWhereTheGameStarted) {
    // SetUp has already booted with a data folder, so the cleared path takes effect with this
    // second boot.
    config.app.dataPath.clear();
    BootEmpty();
    // The bare name is looked up in the working directory. A file left there by an earlier run
    // would make the last check fail wrongly, so that check is made only when there was none
    // before.
    const bool strayBefore = std::filesystem::exists(engine::DataFolder::kBackendDatabase);
    auto& client = BackendClient::Install({.contentPath = content_ / "content"});
    EXPECT_EQ(client.local(), nullptr);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "has no data folder: start the game with a data folder (--data DIR)"));
    const auto error = Failed(client.LoginWithCustomIDAsync({"guest", true}));
    EXPECT_NE(error.ErrorMessage.find("--data DIR"), std::string::npos) << error.ErrorMessage;
    if (!strayBefore) {
        EXPECT_FALSE(std::filesystem::exists(engine::DataFolder::kBackendDatabase));
    }
}

}  // namespace
}  // namespace platform::backend::testing
