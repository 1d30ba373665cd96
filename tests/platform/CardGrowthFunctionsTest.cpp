// The card growth functions of the local backend against a small level table whose growth
// values are exact in binary, so the stats are whole numbers.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "tests/platform/LocalBackendFixture.h"

namespace platform::backend::testing {
namespace {

// Levels 1-9 need 400 EXP each; the gate at 10 costs 200 coins, 5 element and 1 universal
// material; level 12 is the last.
void WriteGrowthContent(const std::filesystem::path& content) {
    WriteFile(content / "title-data/ItemData.json",
              R"([{"ItemId": "item_exps"}, {"ItemId": "item_expm"}, {"ItemId": "item_expl"},
                  {"ItemId": "item_watermaterial"}, {"ItemId": "item_lightmaterial"},
                  {"ItemId": "item_universalmaterial"}])");
    WriteFile(content / "title-data/CardInfoData.json",
              R"([{"CardID": "card_010", "ElementType": "Water", "HP": 1000, "ATK": 200},
                  {"CardID": "card_004", "ElementType": "Light", "HP": 1000, "ATK": 200}])");
    std::string rows;
    for (int level = 1; level <= 12; ++level) {
        // Level 12 needs 0 EXP because nothing follows it; levels 10 and 11 have their own
        // amounts, 640 and 700, so a walk using the wrong row gives a different remainder.
        int exp = level < 10 ? 400 : level == 10 ? 640 : level == 11 ? 700 : 0;
        bool gate = level == 10;
        // Every row adds 0.25 of the base stats, and only the gate's row adds a further 0.5 once
        // the card has ranked up.
        rows += fmt::format(
            R"({}{{"Level": {}, "EXP": {}, "Coin": {}, "Element Material": {}, "Universal Material": {},
                "Each Level Strengthen": 0.25, "Bonus Stengthen": {}}})",
            rows.empty() ? "" : ",", level, exp, gate ? 200 : 0, gate ? 5 : 0, gate ? 1 : 0, gate ? 0.5 : 0);
    }
    WriteFile(content / "title-data/CardLevelData.json", "[" + rows + "]");
}

// Players here start with two cards at level 1, and the helpers send the same cloud script calls a
// client would. LevelUp and Evolve state the outcome or the cost the caller expects, and the
// backend refuses a claim that differs from its own result.
class CardGrowthFunctionsTest : public LocalBackendFixture {
protected:
    void SetUp() override {
        LocalBackendFixture::SetUp();
        WriteGrowthContent(contentPath());
        player = NewPlayer();
        // Eight small potions and one medium are exactly what takes a card to the gate in two
        // calls. The 210 coins pay for one rank-up of 200 and leave 10, so a second charge would
        // show.
        Grant({{"card_010", 1}, {"card_004", 1}, {"item_exps", 8}, {"item_expm", 1}, {"item_watermaterial", 5},
               {"item_lightmaterial", 5}, {"item_universalmaterial", 2}});
        backend().AddUserVirtualCurrency(player, {"CN", 210});
    }

    // Amounts are changes, not totals: a negative one takes items away, as the Light card's test
    // does with -5.
    void Grant(Json amounts) {
        backend().ExecuteCloudScript(player, {"modifyItem", Json{{"itemIdAmountDict", std::move(amounts)}}, false});
    }
    // A small potion is worth 500 EXP, a medium 2500 and a large 10000. The level, EXP and stats
    // passed are the claimed state after the potions, with stats equal to base x (1 + 0.25 x
    // level), plus 0.5 x base after the rank-up.
    Json LevelUp(int small, int medium, int level, int exp, double hp, double atk,
                 const std::string& cardId = "card_010") {
        Json args{{"cardId", cardId}, {"newLevel", level}, {"newExp", exp}, {"newHp", hp}, {"newAtk", atk},
                  {"expUsed", {{"item_exps", small}, {"item_expm", medium}, {"item_expl", 0}}}};
        return backend().ExecuteCloudScript(player, {"updateCardLevelAndInventory", args, false}).FunctionResult;
    }
    // The defaults are the gate's true costs, so a test overrides only the figure it wants
    // refused.
    Json Evolve(int level, int coins = 200, int element = 5, int universal = 1,
                const std::string& cardId = "card_010") {
        Json args{{"cardId", cardId}, {"currentLevel", level}, {"coinCost", coins}, {"elementMaterialCost", element},
                  {"universalMaterialCost", universal}};
        return backend().ExecuteCloudScript(player, {"evolveCard", args, false}).FunctionResult;
    }
    // A card that isn't held gives an empty map; indexing that yields an empty string, so the
    // comparison fails with a message instead of crashing.
    std::map<std::string, std::string> Progress(const std::string& cardId = "card_010") {
        for (const auto& item : backend().GetUserInventory(player).Inventory)
            if (item.ItemId == cardId) return item.CustomData;
        return {};
    }
    // Everything a refused call must leave as it was.
    std::string Snapshot() {
        // Coins, uses and custom data go into one string, so a single comparison catches a call
        // that took a cost but was then refused.
        auto inventory = backend().GetUserInventory(player);
        std::string text = fmt::format("CN {}", inventory.VirtualCurrency["CN"]);
        for (const auto& item : inventory.Inventory) {
            text += fmt::format(" {}x{}", item.ItemId, item.RemainingUses.value_or(0));
            for (const auto& [key, value] : item.CustomData) text += " " + key + "=" + value;
        }
        return text;
    }

    std::string player;
};

TEST_F(CardGrowthFunctionsTest, LevelsToTheGateRanksUpAndLevelsOn) {
    // 3500 EXP: eight levels of 400 and 300 over. Stats (1 + 9 x 0.25) x base.
    EXPECT_EQ(LevelUp(7, 0, 9, 300, 3250, 650)["Card_Level"], 9);
    EXPECT_EQ(Progress()["Card_Level"], "9");
    EXPECT_EQ(Progress()["Card_Exp"], "300");
    EXPECT_EQ(Count(player, "item_exps"), 1);

    // 300 + 500 + 2500: level 10 is a gate, so the EXP stops one short of its 640.
    LevelUp(1, 1, 10, 639, 3500, 700);
    EXPECT_EQ(Progress()["Card_Level"], "10");
    EXPECT_EQ(Progress()["Card_Exp"], "639");
    EXPECT_EQ(Count(player, "item_exps"), 0);
    EXPECT_EQ(Count(player, "item_expm"), 0);

    // Ranking up changes the rank but keeps the level. It takes 200 of the 210 coins, all 5 water
    // materials and 1 of the 2 universal ones, and leaves the light material alone because
    // card_010 is a Water card.
    EXPECT_EQ(Evolve(10)["Card_Rank"], 1);
    EXPECT_EQ(Progress()["Card_Rank"], "1");
    EXPECT_EQ(Progress()["Card_Level"], "10");
    EXPECT_EQ(backend().GetUserInventory(player).VirtualCurrency["CN"], 10);
    EXPECT_EQ(Count(player, "item_watermaterial"), 0);
    EXPECT_EQ(Count(player, "item_lightmaterial"), 5);
    EXPECT_EQ(Count(player, "item_universalmaterial"), 1);

    // Past the gate: 639 + 500 - 640 = 499 at level 11, with the gate's bonus 0.5.
    Grant({{"item_exps", 1}});
    // Stats at level 11 are (1 + 11 x 0.25 + 0.5) x base = 4.25 x base, hence 4250 and 850.
    LevelUp(1, 0, 11, 499, 4250, 850);
    EXPECT_EQ(Progress()["Card_Level"], "11");
    EXPECT_EQ(Progress()["Card_Exp"], "499");
    EXPECT_EQ(Progress()["Card_Rank"], "1");
}

TEST_F(CardGrowthFunctionsTest, TheLastLevelKeepsNoSpareExperience) {
    // With 30 more small potions, 30 are still held after the eight used on the way to the gate,
    // so the refusal at the end can't come from a lack of them.
    Grant({{"item_expl", 1}, {"item_exps", 30}});
    LevelUp(7, 0, 9, 300, 3250, 650);
    LevelUp(1, 1, 10, 639, 3500, 700);
    Evolve(10);
    // 639 + 10000 passes 11 and ends at 12, whose row needs nothing more.
    Json args{{"cardId", "card_010"}, {"newLevel", 12}, {"newExp", 0}, {"newHp", 4500}, {"newAtk", 900},
              {"expUsed", {{"item_expl", 1}}}};
    // 10639 less 640 and 700 leaves 9299 at level 12, which is dropped and stored as 0. Stats
    // there are 4.5 x base. Potions left out of expUsed count as none.
    backend().ExecuteCloudScript(player, {"updateCardLevelAndInventory", args, false});
    EXPECT_EQ(Progress()["Card_Level"], "12");
    EXPECT_EQ(Progress()["Card_Exp"], "0");
    auto error = Refusal([&] { LevelUp(1, 0, 12, 0, 4500, 900); });
    EXPECT_NE(error.ErrorMessage.find("highest level"), std::string::npos) << error.ErrorMessage;
}

TEST_F(CardGrowthFunctionsTest, RefusesClaimsTheServerDoesNotReachAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> call;
        PlayFabErrorCode code;
    };
    // Most claims are wrong in one respect only. Nine small potions would truly reach level 10
    // with 639 EXP, but eight are held. Seven reach level 9, not 12. With no potion the claimed
    // level 1 stats are right, so the empty use itself is refused. Both rank-ups meet a card still
    // at level 1.
    std::vector<Case> cases{
        {"potions not held", [&] { LevelUp(9, 0, 10, 639, 3500, 700); }, PlayFabErrorCode::NoRemainingUses},
        {"a level beyond the walk", [&] { LevelUp(7, 0, 12, 0, 4500, 900); }, PlayFabErrorCode::InvalidParams},
        {"EXP past the gate kept", [&] { LevelUp(8, 1, 10, 2860, 3500, 700); }, PlayFabErrorCode::InvalidParams},
        {"wrong HP", [&] { LevelUp(7, 0, 9, 300, 9999, 650); }, PlayFabErrorCode::InvalidParams},
        {"no potion", [&] { LevelUp(0, 0, 1, 0, 1250, 250); }, PlayFabErrorCode::InvalidParams},
        {"a card not owned", [&] { LevelUp(1, 0, 2, 100, 1500, 300, "card_099"); }, PlayFabErrorCode::ItemNotFound},
        {"rank-up below the gate", [&] { Evolve(1); }, PlayFabErrorCode::InvalidParams},
        {"rank-up at a level not the card's", [&] { Evolve(10); }, PlayFabErrorCode::InvalidParams},
    };
    for (const auto& c : cases) {
        // Taken afresh for each case, so one case that does change something doesn't make the
        // later ones fail too.
        std::string before = Snapshot();
        EXPECT_EQ(Refusal(c.call).Error, c.code) << c.name;
        EXPECT_EQ(Snapshot(), before) << c.name;
    }
    // The player does hold five of this material, so the refusal is about it not being a potion,
    // not about the amount.
    auto unknownPotion = Refusal([&] {
        backend().ExecuteCloudScript(player, {"updateCardLevelAndInventory",
                                              Json{{"cardId", "card_010"}, {"newLevel", 2}, {"newExp", 0},
                                                   {"newHp", 1500}, {"newAtk", 300}, {"expUsed", {{"item_watermaterial", 1}}}},
                                              false});
    });
    EXPECT_EQ(unknownPotion.Error, PlayFabErrorCode::InvalidParams);
}

TEST_F(CardGrowthFunctionsTest, RankUpChecksCostsHoldingsAndTheGate) {
    LevelUp(7, 0, 9, 300, 3250, 650);
    LevelUp(1, 1, 10, 639, 3500, 700);
    std::string before = Snapshot();
    // Stating a lower cost than the table's is refused as a wrong claim, although the player could
    // pay the true one.
    EXPECT_EQ(Refusal([&] { Evolve(10, 100); }).Error, PlayFabErrorCode::InvalidParams);
    EXPECT_EQ(Refusal([&] { Evolve(10, 200, 0, 0); }).Error, PlayFabErrorCode::InvalidParams);
    // 210 less 20 leaves 190, just short of 200. The coins are put back before the snapshots are
    // compared, so what remains to differ is whatever the refused calls changed.
    backend().SubtractUserVirtualCurrency(player, {"CN", 20});
    EXPECT_EQ(Refusal([&] { Evolve(10); }).Error, PlayFabErrorCode::InsufficientFunds);
    backend().AddUserVirtualCurrency(player, {"CN", 20});
    EXPECT_EQ(Snapshot(), before);
    // Potions are refused while the gate waits.
    Grant({{"item_exps", 1}});
    // A potion was granted first, so the message must come from the waiting gate and not from an
    // empty inventory.
    EXPECT_NE(Refusal([&] { LevelUp(1, 0, 10, 639, 3500, 700); }).ErrorMessage.find("rank up first"),
              std::string::npos);
    Evolve(10);
    // Only 10 coins and no water material are left by now, yet the error is InvalidParams: the
    // gate already passed is reported ahead of the missing funds.
    EXPECT_EQ(Refusal([&] { Evolve(10, 200, 5, 1); }).Error, PlayFabErrorCode::InvalidParams);
}

TEST_F(CardGrowthFunctionsTest, RankUpTakesTheMaterialOfTheCardsElement) {
    // Removes all five light materials while the five water ones stay, so only the choice of
    // element decides whether the card can rank up.
    Grant({{"item_exps", 10}, {"item_lightmaterial", -5}});
    LevelUp(7, 0, 9, 300, 3250, 650, "card_004");
    // 300 + 1000 - 400 = 900 at level 10, held at 639 by the gate.
    LevelUp(2, 0, 10, 639, 3500, 700, "card_004");
    // The water material held does not pay for a Light card.
    EXPECT_EQ(Refusal([&] { Evolve(10, 200, 5, 1, "card_004"); }).Error, PlayFabErrorCode::NoRemainingUses);
    Grant({{"item_lightmaterial", 5}});
    // Succeeds only if the refused try took no coins, since 210 covers a single rank-up.
    Evolve(10, 200, 5, 1, "card_004");
    EXPECT_EQ(Count(player, "item_lightmaterial"), 0);
    EXPECT_EQ(Count(player, "item_watermaterial"), 5);
    EXPECT_EQ(Progress("card_004")["Card_Rank"], "1");
}

}  // namespace
}  // namespace platform::backend::testing
