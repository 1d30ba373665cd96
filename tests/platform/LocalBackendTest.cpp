#include <gtest/gtest.h>

#include "platform/backend/local/CloudScriptContext.h"
#include "platform/backend/local/PlayerInventory.h"
#include "tests/platform/LocalBackendFixture.h"

namespace platform::backend::testing {
namespace {

using engine::TimeSpan;
TimeSpan seconds(double s) { return TimeSpan::FromSeconds(s); }
using LocalBackendTest = LocalBackendFixture;

TEST_F(LocalBackendTest, LoginFindsOrCreatesAccountsByCustomId) {
    auto first = backend().LoginWithCustomID({"guest-1", true});
    EXPECT_TRUE(first.NewlyCreated);
    EXPECT_EQ(first.PlayFabId.size(), 16u);
    EXPECT_FALSE(first.LastLoginTime);

    now += seconds(30);
    auto again = backend().LoginWithCustomID({"guest-1", true});
    EXPECT_FALSE(again.NewlyCreated);
    EXPECT_EQ(again.PlayFabId, first.PlayFabId);
    EXPECT_EQ(again.LastLoginTime, now - seconds(30));
    EXPECT_EQ(backend().LoginWithCustomID({"guest-1", false}).PlayFabId, first.PlayFabId);

    EXPECT_EQ(Refusal([&] { backend().LoginWithCustomID({"unknown", false}); }).Error,
              PlayFabErrorCode::AccountNotFound);
    EXPECT_EQ(Refusal([&] { backend().LoginWithCustomID({"", true}); }).Error, PlayFabErrorCode::InvalidParams);
    EXPECT_EQ(backend().ListPlayers().size(), 1u);

    auto info = backend().GetAccountInfo(first.PlayFabId).AccountInfo;
    EXPECT_EQ(info.PlayFabId, first.PlayFabId);
    ASSERT_TRUE(info.CustomIdInfo);
    EXPECT_EQ(info.CustomIdInfo->CustomId, "guest-1");
    EXPECT_EQ(info.Created, now - seconds(30));
    EXPECT_FALSE(info.TitleInfo.DisplayName);
    backend().UpdateUserTitleDisplayName(first.PlayFabId, {"Aki"});
    EXPECT_EQ(backend().GetAccountInfo(first.PlayFabId).AccountInfo.TitleInfo.DisplayName, "Aki");
    EXPECT_EQ(Refusal([&] { backend().GetAccountInfo("0000000000000000"); }).Error, PlayFabErrorCode::AccountNotFound);
}

TEST_F(LocalBackendTest, ServerTimeIsTheClockPlusTheSkew) {
    EXPECT_EQ(backend().GetTime().Time, now);
    backend().SetServerTimeSkew(seconds(-11));
    EXPECT_EQ(backend().GetTime().Time, now - seconds(11));
}

TEST_F(LocalBackendTest, UserDataWritesStampsAndRemovals) {
    auto player = NewPlayer();
    EXPECT_TRUE(backend().GetUserData(player, {}).Data.empty());

    backend().UpdateUserData(
        player, {.Data = {{"StagesManager", "{\"a\":1}"}, {"GachaShare", "{}"}, {"CurrentPool", "Normal"}}});
    now += seconds(5);
    auto update =
        backend().UpdateUserData(player, {.Data = {{"GachaShare", "{\"b\":2}"}, {"CurrentPool", std::nullopt}}});
    EXPECT_EQ(update.DataVersion, 2u);

    auto data = backend().GetUserData(player, {}).Data;
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data["StagesManager"].Value, "{\"a\":1}");
    EXPECT_EQ(data["StagesManager"].LastUpdated, now - seconds(5));
    EXPECT_EQ(data["GachaShare"].Value, "{\"b\":2}");
    EXPECT_EQ(data["GachaShare"].LastUpdated, now);

    auto some = backend().GetUserData(player, {"", {"GachaShare", "Missing"}}).Data;
    ASSERT_EQ(some.size(), 1u);
    EXPECT_TRUE(some.contains("GachaShare"));

    backend().UpdateUserData(player, {{}, {"StagesManager"}, std::nullopt});
    EXPECT_EQ(backend().GetUserData(player, {}).Data.size(), 1u);
}

TEST_F(LocalBackendTest, AnotherPlayersUserDataShowsOnlyPublicRecords) {
    auto alice = NewPlayer("alice"), bob = NewPlayer("bob");
    backend().UpdateUserData(alice, {{{"secret", "1"}}, {}, UserDataPermission::Private});
    backend().UpdateUserData(alice, {{{"shown", "2"}}, {}, UserDataPermission::Public});
    auto seen = backend().GetUserData(bob, {alice, {}}).Data;
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen["shown"].Permission, UserDataPermission::Public);
    EXPECT_EQ(backend().GetUserData(alice, {alice, {}}).Data.size(), 2u);
}

TEST_F(LocalBackendTest, CurrenciesAddAndSubtractWithTheBalanceAfter) {
    auto player = NewPlayer();
    auto inventory = backend().GetUserInventory(player);
    std::map<std::string, int> initial{{"CN", 0}, {"DM", 0}, {"EN", 5}, {"MS", 0}, {"SH", 0}};
    EXPECT_EQ(inventory.VirtualCurrency, initial);
    ASSERT_EQ(inventory.VirtualCurrencyRechargeTimes.size(), 1u);
    EXPECT_EQ(inventory.VirtualCurrencyRechargeTimes["EN"].RechargeMax, 5);

    auto added = backend().AddUserVirtualCurrency(player, {"DM", 100});
    EXPECT_EQ(added.Balance, 100);
    EXPECT_EQ(added.BalanceChange, 100);
    auto spent = backend().SubtractUserVirtualCurrency(player, {"DM", 30});
    EXPECT_EQ(spent.Balance, 70);
    EXPECT_EQ(spent.BalanceChange, -30);
    EXPECT_EQ(backend().SubtractUserVirtualCurrency(player, {"DM", 70}).Balance, 0);
}

TEST_F(LocalBackendTest, ImpossibleCurrencyChangesAreRefusedWithoutChange) {
    auto player = NewPlayer();
    backend().AddUserVirtualCurrency(player, {"DM", 10});
    backend().SetVirtualCurrency(player, "CN", INT32_MAX - 5);
    using E = PlayFabErrorCode;
    auto add = [&](std::string who, std::string code, int amount) {
        return [=, this] { backend().AddUserVirtualCurrency(who, {code, amount}); };
    };
    struct Case {
        const char* what;
        std::function<void()> call;
        PlayFabErrorCode error;
    } cases[] = {
        {"below zero", [&] { backend().SubtractUserVirtualCurrency(player, {"DM", 11}); }, E::InsufficientFunds},
        {"unknown code", add(player, "XX", 1), E::InvalidVirtualCurrency},
        {"beyond the bound", add(player, "DM", 1001), E::InvalidParams},
        {"negative amount", add(player, "DM", -1), E::InvalidParams},
        {"past 32 bits", add(player, "CN", 6), E::InvalidParams},
        {"unknown player", add("nobody", "DM", 1), E::AccountNotFound},
    };
    for (const auto& c : cases) {
        PlayFabError error = Refusal(c.call);
        EXPECT_EQ(error.Error, c.error) << c.what;
        EXPECT_FALSE(error.ErrorMessage.empty()) << c.what;
        EXPECT_EQ(error.HttpCode, 400) << c.what;
    }
    auto balances = backend().GetUserInventory(player).VirtualCurrency;
    EXPECT_EQ(balances["DM"], 10);
    EXPECT_EQ(balances["CN"], INT32_MAX - 5);
}

TEST_F(LocalBackendTest, EnergyRechargesOnTheServerClockUpToItsMaximum) {
    auto player = NewPlayer();
    backend().SubtractUserVirtualCurrency(player, {"EN", 4});  // 1 left, recharge starts now
    now += seconds(59);
    auto inventory = backend().GetUserInventory(player);
    EXPECT_EQ(inventory.VirtualCurrency["EN"], 1);
    EXPECT_EQ(inventory.VirtualCurrencyRechargeTimes["EN"].SecondsToRecharge, 1);
    EXPECT_EQ(inventory.VirtualCurrencyRechargeTimes["EN"].RechargeTime, now + seconds(1));

    now += seconds(1 + 120 + 30);  // three periods and a half
    inventory = backend().GetUserInventory(player);
    EXPECT_EQ(inventory.VirtualCurrency["EN"], 4);
    EXPECT_EQ(inventory.VirtualCurrencyRechargeTimes["EN"].SecondsToRecharge, 30);

    backend().SetServerTimeSkew(TimeSpan::FromHours(1));  // the server clock, not the device's, drives it
    inventory = backend().GetUserInventory(player);
    EXPECT_EQ(inventory.VirtualCurrency["EN"], 5);
    EXPECT_EQ(inventory.VirtualCurrencyRechargeTimes["EN"].SecondsToRecharge, 0);

    // Grants may go past the maximum; recharge waits until the balance is below it again.
    EXPECT_EQ(backend().AddUserVirtualCurrency(player, {"EN", 80}).Balance, 85);
    now += TimeSpan::FromHours(2);
    EXPECT_EQ(backend().GetUserInventory(player).VirtualCurrency["EN"], 85);
    backend().SubtractUserVirtualCurrency(player, {"EN", 84});
    now += seconds(60);
    EXPECT_EQ(backend().GetUserInventory(player).VirtualCurrency["EN"], 2);
}

ExecuteCloudScriptRequest ModifyItemRequest(Json amounts) {
    return {"modifyItem", Json{{"itemIdAmountDict", std::move(amounts)}}, true};
}

// Stands in for the card functions: sets a card's level through the server's inventory.
Json LevelUp(CloudScriptContext& context, const Json& argument) {
    context.inventory().UpdateCustomData(argument["instance"], {{"Card_Level", argument["level"].get<std::string>()}},
                                         {});
    return Json::object();
}

TEST_F(LocalBackendTest, ModifyItemStacksItemsAndGrantsCardsWithCustomData) {
    auto player = NewPlayer();
    auto result = backend().ExecuteCloudScript(player, ModifyItemRequest({{"item_exps", 3}, {"card_010", 1}}));
    EXPECT_TRUE(result.FunctionResult.contains("Message"));
    EXPECT_EQ(result.FunctionResult["Items"], (Json{{"item_exps", 3}, {"card_010", 1}}));
    EXPECT_EQ(result.Logs.size(), 2u);
    EXPECT_FALSE(result.Error);

    backend().ExecuteCloudScript(player, ModifyItemRequest({{"item_exps", 2}, {"card_010", 1}}));
    auto inventory = backend().GetUserInventory(player).Inventory;
    ASSERT_EQ(inventory.size(), 2u);
    EXPECT_EQ(inventory[0].ItemId, "item_exps");
    EXPECT_EQ(inventory[0].RemainingUses, 5);
    EXPECT_TRUE(inventory[0].CustomData.empty());
    EXPECT_EQ(inventory[1].ItemId, "card_010");
    EXPECT_EQ(inventory[1].RemainingUses, 2);  // a repeat grant counts a copy and keeps the card's progress
    std::map<std::string, std::string> card{
        {"Card_Number", "10"}, {"Card_Level", "1"}, {"Card_Exp", "0"}, {"Card_Rank", "0"}};
    EXPECT_EQ(inventory[1].CustomData, card);

    backend().RegisterFunction("levelUp", LevelUp);
    backend().ExecuteCloudScript(player, {"levelUp", Json{{"instance", inventory[1].ItemInstanceId}, {"level", "7"}}});
    backend().ExecuteCloudScript(player, ModifyItemRequest({{"card_010", 1}}));
    EXPECT_EQ(backend().GetUserInventory(player).Inventory[1].CustomData["Card_Level"], "7");

    // A count that reaches zero removes the instance.
    backend().ExecuteCloudScript(player, ModifyItemRequest({{"item_exps", -5}, {"item_energypotion", 0}}));
    inventory = backend().GetUserInventory(player).Inventory;
    ASSERT_EQ(inventory.size(), 1u);
    EXPECT_EQ(inventory[0].ItemId, "card_010");

    auto events = backend().ReadPlayerEvents(player);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].EventName, "player_executed_cloudscript");
    EXPECT_EQ(events[0].Body["FunctionName"], "modifyItem");
}

TEST_F(LocalBackendTest, OnlyTheCardFunctionsWriteACardsProgressAsDecimalText) {
    auto player = NewPlayer();
    backend().ExecuteCloudScript(player, ModifyItemRequest({{"item_exps", 1}, {"card_010", 1}}));
    auto inventory = backend().GetUserInventory(player).Inventory;
    ASSERT_EQ(inventory.size(), 2u);
    const std::string item = inventory[0].ItemInstanceId, card = inventory[1].ItemInstanceId;
    const auto progress = inventory[1].CustomData;

    // The client may not touch a card's progress, valid or not, set or removed.
    for (UpdateUserInventoryItemDataRequest request : {
             UpdateUserInventoryItemDataRequest{card, {{"Card_Level", "999"}}, {}},
             UpdateUserInventoryItemDataRequest{card, {{"Card_Rank", "abc"}}, {}},
             UpdateUserInventoryItemDataRequest{card, {{"Note", "x"}, {"Card_Exp", std::nullopt}}, {}},
             UpdateUserInventoryItemDataRequest{card, {}, {"Card_Number"}},
         }) {
        auto error = Refusal([&] { backend().UpdateUserInventoryItemCustomData(player, request); });
        EXPECT_EQ(error.Error, PlayFabErrorCode::NotAuthorized) << error.ErrorMessage;
        EXPECT_EQ(error.HttpCode, 403);
    }
    EXPECT_EQ(backend().GetUserInventory(player).Inventory[1].CustomData, progress);
    // Keys of its own, and the data of other items, are the client's.
    backend().UpdateUserInventoryItemCustomData(player, {card, {{"Note", "favourite"}}, {}});
    backend().UpdateUserInventoryItemCustomData(player, {item, {{"Card_Level", "3"}}, {}});
    inventory = backend().GetUserInventory(player).Inventory;
    EXPECT_EQ(inventory[0].CustomData.at("Card_Level"), "3");
    EXPECT_EQ(inventory[1].CustomData.at("Note"), "favourite");

    // The card functions write 32-bit integers as decimal text.
    backend().RegisterFunction("levelUp", LevelUp);
    auto levelUp = [&](const std::string& level) {
        backend().ExecuteCloudScript(player, {"levelUp", Json{{"instance", card}, {"level", level}}});
    };
    for (const char* bad : {"abc", "", " 7", "+7", "07", "2147483648", "1e3"})
        EXPECT_EQ(Refusal([&] { levelUp(bad); }).Error, PlayFabErrorCode::InvalidParams) << bad;
    levelUp("2147483647");
    EXPECT_EQ(backend().GetUserInventory(player).Inventory[1].CustomData.at("Card_Level"), "2147483647");
}

// A value nested depth levels deep: nesting far deeper once overflowed the stack when turned into text.
Json Nested(int depth) {
    Json value = 1;
    for (int i = 0; i < depth; ++i) {
        Json outer = Json::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

TEST_F(LocalBackendTest, CloudScriptsAreAllOrNothing) {
    auto player = NewPlayer();
    backend().ExecuteCloudScript(player, ModifyItemRequest({{"item_exps", 2}}));
    struct Case {
        const char* what;
        Json argument;
        PlayFabErrorCode error;
    } cases[] = {
        {"unknown item after a valid one", {{"itemIdAmountDict", {{"item_energypotion", 1}, {"item_gold", 1}}}},
         PlayFabErrorCode::ItemNotFound},
        {"currency is not an item", {{"itemIdAmountDict", {{"item_energypotion", 1}, {"currency_diamonds", 5}}}},
         PlayFabErrorCode::ItemNotFound},
        {"count below zero", {{"itemIdAmountDict", {{"item_energypotion", 1}, {"item_exps", -3}}}},
         PlayFabErrorCode::NoRemainingUses},
        {"beyond the bound", {{"itemIdAmountDict", {{"item_energypotion", 1}, {"item_exps", 1001}}}},
         PlayFabErrorCode::InvalidParams},
        {"huge amount", {{"itemIdAmountDict", {{"item_energypotion", 1}, {"item_exps", UINT64_MAX}}}},
         PlayFabErrorCode::InvalidParams},
        {"amount not an integer", {{"itemIdAmountDict", {{"item_energypotion", 1}, {"item_exps", "2"}}}},
         PlayFabErrorCode::InvalidParams},
        {"no amounts", Json{{"items", Json::object()}}, PlayFabErrorCode::InvalidParams},
        {"amount nested too deep", {{"itemIdAmountDict", {{"item_exps", Nested(1000)}}}},
         PlayFabErrorCode::InvalidParams},
    };
    for (const auto& c : cases) {
        auto error = Refusal([&] { backend().ExecuteCloudScript(player, {"modifyItem", c.argument, true}); });
        EXPECT_EQ(error.Error, c.error) << c.what;
        EXPECT_NE(error.GenerateErrorReport(), "") << c.what;
    }
    EXPECT_EQ(Count(player, "item_exps"), 2);
    EXPECT_EQ(Count(player, "item_energypotion"), 0);
    EXPECT_EQ(backend().ReadPlayerEvents(player).size(), 1u);  // refused calls record nothing

    auto unknown = Refusal([&] { backend().ExecuteCloudScript(player, {"grantEverything", Json::object(), false}); });
    EXPECT_EQ(unknown.Error, PlayFabErrorCode::CloudScriptNotFound);
    EXPECT_EQ(unknown.ErrorMessage, "No function named grantEverything was found to execute");
}

TEST_F(LocalBackendTest, TitleDataComesBackInRequestOrderForKeysThatExist) {
    auto data = backend().GetTitleData({{"StageMapNameData", "Missing", "StageMapArrangementData", "ItemData"}}).Data;
    std::vector<std::string> keys;
    for (const auto& [key, value] : data) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"StageMapNameData", "StageMapArrangementData", "ItemData"}));
    EXPECT_EQ(data["StageMapArrangementData"], R"([{"Zone": "zone_main_001"}])");
    EXPECT_EQ(backend().GetTitleData({}).Data.size(), 4u);
}

TEST_F(LocalBackendTest, DropTablesComeBackInRequestOrder) {
    auto tables = backend().GetRandomResultTables({{"New Gacha Pool", "Event Gacha Pool", "Normal Gacha Pool"}}).Tables;
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables.begin()->first, "New Gacha Pool");
    const auto& normal = tables["Normal Gacha Pool"];
    ASSERT_EQ(normal.Nodes.size(), 1u);
    EXPECT_EQ(normal.Nodes[0].ResultItemType, "ItemId");
    EXPECT_EQ(normal.Nodes[0].ResultItem, "card_010");
    EXPECT_EQ(normal.Nodes[0].Weight, 7);
}

TEST_F(LocalBackendTest, BadContentFilesGiveErrorsNamingTheFile) {
    auto player = NewPlayer();
    WriteFile(contentPath() / "title-data/StageMapNameData.json", "[{");
    WriteFile(contentPath() / "backend/drop-tables.json", R"({"Normal Gacha Pool": [{"ResultItem": "card_010"}]})");
    std::filesystem::remove(contentPath() / "title-data/CardInfoData.json");
    std::filesystem::remove(contentPath() / "backend/currencies.json");
    struct Case {
        std::function<void()> call;
        std::string file;
    } cases[] = {
        {[&] { backend().GetTitleData({{"StageMapNameData"}}); }, "StageMapNameData.json"},
        {[&] { backend().GetRandomResultTables({{"Normal Gacha Pool"}}); }, "drop-tables.json"},
        {[&] { backend().ExecuteCloudScript(player, ModifyItemRequest({{"card_010", 1}})); }, "CardInfoData.json"},
        {[&] { backend().GetUserInventory(player); }, "currencies.json"},
    };
    for (const auto& c : cases) {
        auto error = Refusal(c.call);
        EXPECT_EQ(error.Error, PlayFabErrorCode::InternalServerError) << c.file;
        EXPECT_NE(error.ErrorMessage.find(c.file), std::string::npos) << error.ErrorMessage;
    }
    // Other keys still work.
    EXPECT_EQ(backend().GetTitleData({{"ItemData"}}).Data.size(), 1u);
}

TEST_F(LocalBackendTest, PlayerEventsKeepTheirBodyOrder) {
    auto player = NewPlayer();
    Json body = Json::object();
    body["Charater"] = "MC";
    body["Part"] = "Clothes";
    body["ItemIndex"] = 2;
    body["Action"] = "Buy";
    EXPECT_EQ(backend().WritePlayerEvent(player, {"CharaterCloths", body, std::nullopt}).EventId.size(), 32u);
    auto events = backend().ReadPlayerEvents(player);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].EventName, "CharaterCloths");
    EXPECT_EQ(events[0].Body.dump(), R"({"Charater":"MC","Part":"Clothes","ItemIndex":2,"Action":"Buy"})");
    EXPECT_EQ(events[0].Timestamp, now);
    EXPECT_EQ(Refusal([&] { backend().WritePlayerEvent(player, {"", body, std::nullopt}); }).Error,
              PlayFabErrorCode::InvalidParams);
    body["Part"] = Nested(1000);
    auto deep = Refusal([&] { backend().WritePlayerEvent(player, {"CharaterCloths", body, std::nullopt}); });
    EXPECT_EQ(deep.Error, PlayFabErrorCode::InvalidParams);
    EXPECT_NE(deep.GenerateErrorReport().find("nested deeper than 64 levels"), std::string::npos);
    EXPECT_EQ(backend().ReadPlayerEvents(player).size(), 1u);
}

TEST_F(LocalBackendTest, EverythingSurvivesAReopenAndResetEmptiesIt) {
    auto player = NewPlayer();
    backend().UpdateUserData(player, {.Data = {{"PlayerPrefsBackup", "{\"SaveTime\":\"x\"}"}}});
    backend().AddUserVirtualCurrency(player, {"DM", 42});
    backend().ExecuteCloudScript(player, ModifyItemRequest({{"card_010", 1}, {"item_exps", 3}}));

    Open();
    EXPECT_FALSE(backend().LoginWithCustomID({"guest-1", false}).NewlyCreated);
    EXPECT_EQ(backend().GetUserData(player, {}).Data["PlayerPrefsBackup"].Value, "{\"SaveTime\":\"x\"}");
    auto inventory = backend().GetUserInventory(player);
    EXPECT_EQ(inventory.VirtualCurrency["DM"], 42);
    ASSERT_EQ(inventory.Inventory.size(), 2u);
    EXPECT_EQ(inventory.Inventory[0].CustomData.at("Card_Rank"), "0");

    backend().Reset();
    EXPECT_TRUE(backend().ListPlayers().empty());
    EXPECT_EQ(Refusal([&] { backend().LoginWithCustomID({"guest-1", false}); }).Error,
              PlayFabErrorCode::AccountNotFound);
}

TEST_F(LocalBackendTest, TheShippedContentServesItsTablesPoolsAndCurrencies) {
    const char* shipped = std::getenv("TAVREK_CONTENT");
    LocalBackend game({databasePath(), shipped ? shipped : TAVREK_SOURCE_DIR "/content", {}, 1000});
    EXPECT_GE(game.GetTitleData({}).Data.size(), 16u);  // every file is valid JSON
    auto pools = game.GetRandomResultTables(
        {{"Normal Gacha Pool", "Event Gacha Pool", "Beginners' Gacha Pool", "New Gacha Pool"}}).Tables;
    EXPECT_EQ(pools.size(), 4u);
    for (const auto& [id, pool] : pools) {
        for (const auto& node : pool.Nodes) EXPECT_TRUE(game.content().IsCard(node.ResultItem)) << node.ResultItem;
    }
    auto player = game.LoginWithCustomID({"guest", true}).PlayFabId;
    auto inventory = game.GetUserInventory(player);
    for (const char* code : {"DM", "EN", "SH", "MS", "CN"}) {
        EXPECT_TRUE(inventory.VirtualCurrency.contains(code)) << code;
    }
    EXPECT_TRUE(inventory.VirtualCurrencyRechargeTimes.contains("EN"));
}

}  // namespace
}  // namespace platform::backend::testing
