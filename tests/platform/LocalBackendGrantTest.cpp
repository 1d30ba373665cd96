// A grant and the user data it completes in one transaction, repeats by request id, and what the
// backend refuses as no game flow makes it: balances past their largest, oversized user data.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/LocalBackendFixture.h"

namespace platform::backend::testing {
namespace {

using E = PlayFabErrorCode;

class LocalBackendGrant : public LocalBackendFixture {
protected:
    void SetUp() override {
        LocalBackendFixture::SetUp();
        // Energy recharges to 5 and grants may take it to 8.
        WriteFile(contentPath() / "backend/currencies.json", R"({"DM": {"Initial": 0, "MaxBalance": 1000},
            "EN": {"Initial": 5, "RechargeMax": 5, "RechargeSeconds": 60, "MaxBalance": 8},
            "SH": {"Initial": 0}, "MS": {"Initial": 0}, "CN": {"Initial": 0}})");
        player = NewPlayer();
    }
    static GrantAndUpdateUserDataRequest Claim(std::string id) {
        return {.RequestId = std::move(id),
                .VirtualCurrency = {{"DM", 20}, {"EN", -2}},
                .Items = {{"item_exps", 2}, {"card_010", 1}},
                .Data = {{"StagesManager", R"({"claimed":["s1"]})"}},
                .Source = "Story"};
    }
    int Balance(const std::string& code) { return backend().GetUserInventory(player).VirtualCurrency.at(code); }
    int Count(const std::string& itemId) {
        for (const auto& item : backend().GetUserInventory(player).Inventory)
            if (item.ItemId == itemId) return item.RemainingUses.value_or(0);
        return 0;
    }
    std::string Data(const std::string& key) {
        auto data = backend().GetUserData(player, {}).Data;
        return data.contains(key) ? data[key].Value : "<none>";
    }
    std::string player;
};

TEST_F(LocalBackendGrant, AppliesEveryPartWithItsRecordAndARepeatGetsTheFirstAnswer) {
    auto first = backend().GrantAndUpdateUserData(player, Claim("r-1"));
    EXPECT_EQ(first.VirtualCurrency, (std::map<std::string, int>{{"DM", 20}, {"EN", 3}}));
    EXPECT_EQ(first.Items, (std::map<std::string, int>{{"card_010", 1}, {"item_exps", 2}}));
    EXPECT_FALSE(first.Repeated);
    EXPECT_EQ(Data("StagesManager"), R"({"claimed":["s1"]})");

    // The answer was lost and the client asks again, also after the backend restarted.
    Open();
    auto again = backend().GrantAndUpdateUserData(player, Claim("r-1"));
    EXPECT_TRUE(again.Repeated);
    EXPECT_EQ(again.VirtualCurrency, first.VirtualCurrency);
    EXPECT_EQ(again.Items, first.Items);
    EXPECT_EQ(again.DataVersion, first.DataVersion);
    EXPECT_EQ(Balance("DM"), 20);
    EXPECT_EQ(Count("item_exps"), 2);

    auto other = Claim("r-1");
    other.VirtualCurrency["DM"] = 200;
    EXPECT_EQ(Refusal([&] { backend().GrantAndUpdateUserData(player, other); }).Error, E::InvalidParams)
        << "one id, another request";
    // Request ids are the player's own.
    auto second = NewPlayer("guest-2");
    EXPECT_FALSE(backend().GrantAndUpdateUserData(second, Claim("r-1")).Repeated);
    // A kept answer is forgotten after its time.
    now += engine::TimeSpan::FromMilliseconds(static_cast<double>(LocalBackend::kRequestKeptMs) + 1000);
    EXPECT_FALSE(backend().GrantAndUpdateUserData(player, {.RequestId = "r-2", .Data = {{"k", "v"}}}).Repeated);
    EXPECT_FALSE(backend().GrantAndUpdateUserData(player, Claim("r-1")).Repeated);
    EXPECT_EQ(Balance("DM"), 40);
}

TEST_F(LocalBackendGrant, AnyRefusedPartRefusesTheWhole) {
    backend().GrantAndUpdateUserData(player, {.RequestId = "setup", .VirtualCurrency = {{"DM", 900}}});
    auto with = [](auto change) {
        auto request = Claim("r-9");
        change(request);
        return request;
    };
    struct Case {
        const char* what;
        GrantAndUpdateUserDataRequest request;
        PlayFabErrorCode error;
    } cases[] = {
        {"an unknown item", with([](auto& r) { r.Items["item_gold"] = 1; }), E::ItemNotFound},
        {"an unknown currency", with([](auto& r) { r.VirtualCurrency["XX"] = 1; }), E::InvalidVirtualCurrency},
        {"a spend below zero", with([](auto& r) { r.VirtualCurrency["EN"] = -6; }), E::InsufficientFunds},
        {"an item count below zero", with([](auto& r) { r.Items["item_energypotion"] = -1; }), E::NoRemainingUses},
        {"diamonds past their largest", with([](auto& r) { r.VirtualCurrency["DM"] = 101; }), E::InvalidParams},
        {"energy past its largest", with([](auto& r) { r.VirtualCurrency["EN"] = 4; }), E::InvalidParams},
        {"a change beyond the bound", with([](auto& r) { r.Items["item_exps"] = 1001; }), E::InvalidParams},
        {"an oversized record", with([](auto& r) {
             r.Data["StagesManager"] = std::string(LocalBackend::kMaxUserDataValueBytes + 1, 'x');
         }),
         E::InvalidParams},
        {"no request id", with([](auto& r) { r.RequestId.clear(); }), E::InvalidParams},
        {"a request id too long", with([](auto& r) { r.RequestId.assign(LocalBackend::kMaxRequestIdBytes + 1, 'r'); }),
         E::InvalidParams},
        {"nothing at all", GrantAndUpdateUserDataRequest{.RequestId = "r-9"}, E::InvalidParams},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Refusal([&] { backend().GrantAndUpdateUserData(player, c.request); }).Error, c.error) << c.what;
    }
    EXPECT_EQ(Balance("DM"), 900);
    EXPECT_EQ(Balance("EN"), 5);
    EXPECT_EQ(Count("item_exps"), 0);
    EXPECT_EQ(Count("card_010"), 0);
    EXPECT_EQ(Data("StagesManager"), "<none>");
    // A refused request is not kept: the same id goes through once it can.
    EXPECT_FALSE(backend().GrantAndUpdateUserData(player, with([](auto& r) { r.VirtualCurrency["DM"] = 100; })).Repeated);
    EXPECT_EQ(Balance("DM"), 1000);
}

TEST_F(LocalBackendGrant, EnergyRechargesToItsMaximumAndGrantsMayPassItUpToItsLargest) {
    backend().AddUserVirtualCurrency(player, {"EN", 3});
    EXPECT_EQ(Balance("EN"), 8);
    EXPECT_EQ(Refusal([&] { backend().AddUserVirtualCurrency(player, {"EN", 1}); }).Error, E::InvalidParams);
    backend().SubtractUserVirtualCurrency(player, {"EN", 6});
    now += engine::TimeSpan::FromSeconds(3600);
    EXPECT_EQ(Balance("EN"), 5) << "recharge stops at its maximum";
    // A balance set past the largest by a developer can still be spent from, not added to.
    backend().SetVirtualCurrency(player, "DM", 5000);
    EXPECT_EQ(Refusal([&] { backend().AddUserVirtualCurrency(player, {"DM", 1}); }).Error, E::InvalidParams);
    EXPECT_EQ(backend().SubtractUserVirtualCurrency(player, {"DM", 1}).Balance, 4999);

    WriteFile(contentPath() / "backend/currencies.json",
              R"({"EN": {"Initial": 5, "RechargeMax": 5, "RechargeSeconds": 60, "MaxBalance": 4}})");
    auto error = Refusal([&] { Open().GetUserInventory(player); });
    EXPECT_NE(error.ErrorMessage.find("currencies.json"), std::string::npos) << error.ErrorMessage;
}

TEST_F(LocalBackendGrant, UserDataPastItsLimitsIsRefusedWithNothingWritten) {
    const std::string longestKey(LocalBackend::kMaxUserDataKeyBytes, 'k');
    const std::string largestValue(LocalBackend::kMaxUserDataValueBytes, 'v');
    backend().UpdateUserData(player, {.Data = {{longestKey, largestValue}}});
    EXPECT_EQ(Data(longestKey).size(), largestValue.size());

    UpdateUserDataRequest many;
    for (int64_t i = 1; i < LocalBackend::kMaxUserDataKeys; ++i) many.Data["key_" + std::to_string(i)] = "1";
    backend().UpdateUserData(player, many);  // exactly the most keys

    struct Case {
        const char* what;
        UpdateUserDataRequest request;
    } cases[] = {
        {"a key too long", {.Data = {{"a", "1"}, {longestKey + "k", "1"}}}},
        {"an empty key", {.Data = {{"a", "1"}, {"", "1"}}}},
        {"a value too large", {.Data = {{"key_1", largestValue + "v"}}}},
        {"one key too many", {.Data = {{"key_1", "2"}, {"one_more", "1"}}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Refusal([&] { backend().UpdateUserData(player, c.request); }).Error, E::InvalidParams) << c.what;
    }
    EXPECT_EQ(backend().GetUserData(player, {}).Data.size(), static_cast<size_t>(LocalBackend::kMaxUserDataKeys));
    EXPECT_EQ(Data("key_1"), "1");
    EXPECT_EQ(Data("a"), "<none>");
    // Replacing or removing keys at the limit still works.
    backend().UpdateUserData(player, {.Data = {{"key_1", std::nullopt}, {"one_more", "1"}}});
    EXPECT_EQ(Data("one_more"), "1");
}

}  // namespace
}  // namespace platform::backend::testing
