// The local backend's "addOrUpdateMultipleCardsInInventory": the drawn cards in draw order with
// duplicates, the new cards, the answer kept under the pull id, and the refusals that change
// nothing.
#include <gtest/gtest.h>

#include "platform/backend/local/BackendFailure.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"

namespace summon_grant_script_test {
namespace {

using platform::backend::BackendFailure;
using platform::backend::Json;
using platform::backend::PlayFabErrorCode;

class GrantScript : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        LogIn();
    }
    Json Run(const Json& argument) {
        platform::backend::ExecuteCloudScriptRequest request;
        request.FunctionName = "addOrUpdateMultipleCardsInInventory";
        request.FunctionParameter = argument;
        return backend().local()->ExecuteCloudScript(backend().playFabId(), request).FunctionResult;
    }
    std::map<std::string, int> Held() {
        std::map<std::string, int> held;
        for (const auto& item : backend().local()->GetUserInventory(backend().playFabId()).Inventory)
            held[item.ItemId] = item.RemainingUses.value_or(0);
        return held;
    }
};

TEST_F(GrantScript, GrantsInDrawOrderAndNamesTheCardsNotHeldBefore) {
    Run({{"items", {"card_001"}}, {"isGuaranteed", false}, {"pullId", "first"}});
    const Json answer =
        Run({{"items", {"card_003", "card_001", "card_003", "card_006"}}, {"isGuaranteed", false}, {"pullId", "p1"}});
    EXPECT_EQ(answer["NewCards"], Json({"card_003", "card_006"}));
    EXPECT_EQ(Held(), (std::map<std::string, int>{{"card_001", 2}, {"card_003", 2}, {"card_006", 1}}));
    const auto items = backend().local()->GetUserInventory(backend().playFabId()).Inventory;
    for (const auto& item : items) EXPECT_EQ(item.CustomData.at("Card_Level"), "1") << item.ItemId;

    // The same pull again: its first answer, nothing granted.
    const Json repeated =
        Run({{"items", {"card_003", "card_001", "card_003", "card_006"}}, {"isGuaranteed", false}, {"pullId", "p1"}});
    EXPECT_EQ(repeated["NewCards"], answer["NewCards"]);
    EXPECT_TRUE(repeated.value("Repeated", false));
    EXPECT_EQ(Held(), (std::map<std::string, int>{{"card_001", 2}, {"card_003", 2}, {"card_006", 1}}));
}

TEST_F(GrantScript, RefusesBadRequestsWholeAndKeepsNoAnswerForThem) {
    const Json bad[] = {
        Json{{"items", {"card_001", "item_exps"}}, {"pullId", "a"}},           // not a card
        Json{{"items", {"card_001", "card_999"}}, {"pullId", "a"}},            // no such card
        Json{{"items", Json::array()}, {"pullId", "a"}},                       // nothing
        Json{{"items", Json(11, "card_001")}, {"pullId", "a"}},                // more than ten
        Json{{"items", {"card_001"}}},                                         // no pull id
        Json{{"items", {"card_001"}}, {"pullId", std::string(65, 'x')}},       // a pull id too long
        Json{{"items", "card_001"}, {"pullId", "a"}},                          // not a list
    };
    for (const auto& argument : bad) {
        try {
            Run(argument);
            ADD_FAILURE() << "accepted " << argument.dump();
        } catch (const BackendFailure& failure) {
            EXPECT_EQ(failure.error().Error, PlayFabErrorCode::InvalidParams) << argument.dump();
        }
    }
    EXPECT_TRUE(Held().empty());
    // The refused id is free; once used, it cannot name other cards.
    Run({{"items", {"card_001"}}, {"pullId", "a"}});
    EXPECT_THROW(Run({{"items", {"card_002"}}, {"pullId", "a"}}), BackendFailure);
    EXPECT_EQ(Held(), (std::map<std::string, int>{{"card_001", 1}}));
}

}  // namespace
}  // namespace summon_grant_script_test
