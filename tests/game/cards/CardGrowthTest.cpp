// A card's growth on the collection's level-up panel over the local backend: potions fed up to a
// rank gate, the level-up stored by the backend, the rank-up paying coins and Fire and universal
// materials, a refused level-up leaving the old level and potions shown, and a shortage refused
// before anything is sent.
#include <gtest/gtest.h>

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/cards/growth/LevelUpandSkill.h"
#include "tests/game/cards/CardsFixture.h"

namespace cardgrowth_test {
namespace {

using platform::backend::PlayFabError;
using platform::backend::PlayFabErrorCode;

// Each test starts with card_001's level-up panel open. Results are checked in separate places:
// the panel's texts, the game's own card data, and the local backend's store through Stored and
// Held, since a panel can show a level that was never saved.
class CardGrowth : public CardsFixture {
protected:
    void SetUp() override {
        CardsFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked before going on.
        if (HasFatalFailure()) return;
        // card_001: Fire, HP 1000, ATK 200. Levels 1-9 need 100, 160, ... 580 EXP (3060 in all);
        // the gate at 10 costs 2000 coins, 5 Fire and 1 universal material.
        GrantAmounts({{"card_001", 1}, {"item_exps", 8}, {"item_firematerial", 5}, {"item_universalmaterial", 1}});
        backend().local()->AddUserVirtualCurrency(backend().playFabId(), {"CN", 2000});
        // The grants above went straight to the local backend, so the game's copy is out of date
        // until this fetch. It must come before the panel opens.
        ASSERT_TRUE(Await(data().FetchInventory()));
        Open();
        cards().ShowCardDataPopup("card_001", true);
        RunFrames(10);
        cards().GetCardData->Find("LevelUpButton")->GetComponent<engine::Button>()->onClick.Invoke();
        RunFrames(1);
    }
    // Runs the script on the local backend itself, not through the game. Negative amounts take
    // items away.
    void GrantAmounts(nlohmann::json amounts) {
        backend().local()->ExecuteCloudScript(
            backend().playFabId(), {.FunctionName = "modifyItem", .FunctionParameter = {{"itemIdAmountDict", amounts}}});
    }
    static LevelUpandSkill& panel() { return *LevelUpandSkill::instance; }
    static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text.get() : "<none>"; }
    std::string Stored(const std::string& key) {
        for (const auto& item : backend().local()->GetUserInventory(backend().playFabId()).Inventory)
            if (item.ItemId == "card_001") return item.CustomData.at(key);
        return "<none>";
    }
    // Gives 0 both for an item that is gone and for one without a use count, so a used-up stack
    // reads as 0 either way.
    int Held(const std::string& id) {
        for (const auto& item : backend().local()->GetUserInventory(backend().playFabId()).Inventory)
            if (item.ItemId == id) return item.RemainingUses.value_or(0);
        return 0;
    }
    // Each accepted press selects one small potion worth 500 EXP. A press at a rank gate selects
    // nothing.
    void AddSmall(int count) {
        for (int i = 0; i < count; ++i) panel().OnSExpButtonClick();
    }
};

TEST_F(CardGrowth, FeedsToTheRankGateRanksUpAndLevelsOn) {
    ASSERT_NE(LevelUpandSkill::instance, nullptr);
    EXPECT_TRUE(panel().levelTab->activeSelf());
    EXPECT_EQ(Text(panel().lv), "Lv. 1");
    EXPECT_EQ(Text(panel().heldTexts[0]), "8");

    // 3000 EXP reach level 9 with 520; the seventh potion passes 580 to the gate at 10, and
    // the eighth is refused there.
    AddSmall(6);
    EXPECT_EQ(Text(panel().aftlv), "Lv. 9");
    AddSmall(2);
    EXPECT_EQ(Text(panel().aftlv), "Lv. 10");
    EXPECT_EQ(Text(panel().selectedTexts[0]), "7");
    EXPECT_EQ(Text(panel().heldTexts[0]), "1");
    // Level 10 shows both stats at 1.5 times their base: 1000 to 1500 and 200 to 300.
    EXPECT_EQ(Text(panel().afthp), "1500");
    EXPECT_EQ(Text(panel().aftatk), "300");

    Await(panel().OnLevelUpButtonClick());
    EXPECT_EQ(Stored("Card_Level"), "10");
    EXPECT_EQ(Stored("Card_Exp"), "440");  // 3500 - 3060, below level 10's 640
    EXPECT_EQ(Held("item_exps"), 1);
    // The game's own card data must follow the stored level, not just the backend.
    EXPECT_EQ(cards().GetCardById("card_001")->Card_Level, 10);
    EXPECT_EQ(Text(panel().lv), "Lv. 10");
    EXPECT_TRUE(panel().evolutionPopup->activeSelf());
    EXPECT_EQ(Text(panel().EvolutionCostText), "2000");
    EXPECT_EQ(Text(panel().ElementMaterialText), "5");
    EXPECT_EQ(Text(panel().UniversalMaterialText), "1");
    // Only the counter for Fire, the card's element, is shown.
    EXPECT_TRUE(panel().elementCounters[0]->activeSelf());
    EXPECT_FALSE(panel().elementCounters[1]->activeSelf());
    // 1000 x (1.5 + 0.2) = 1700: the bonus is added to the growth factor, not multiplied onto it.
    EXPECT_EQ(Text(panel().EvoulationAftHp), "1700");  // the gate's bonus 0.2 on top

    Await(panel().EvolutionUp());
    EXPECT_EQ(Stored("Card_Rank"), "1");
    // The grant was exactly the price, so coins and both materials end at 0.
    EXPECT_EQ(BackendBalance("CN"), 0);
    EXPECT_EQ(Held("item_firematerial"), 0);
    EXPECT_EQ(Held("item_universalmaterial"), 0);
    EXPECT_TRUE(logs().Contains("Evolution successful!"));
    EXPECT_TRUE(panel().levelTab->activeSelf());
    EXPECT_FALSE(panel().evolutionPopup->activeSelf());

    // Past the gate: 440 + 500 - 640 = 300 at level 11.
    AddSmall(1);
    // Before the rank-up this same press was refused, so reaching level 11 shows that the gate has
    // opened.
    EXPECT_EQ(Text(panel().aftlv), "Lv. 11");
    Await(panel().OnLevelUpButtonClick());
    EXPECT_EQ(Stored("Card_Level"), "11");
    EXPECT_EQ(Stored("Card_Exp"), "300");
    EXPECT_EQ(Stored("Card_Rank"), "1");
    EXPECT_EQ(Held("item_exps"), 0);
    EXPECT_EQ(Text(panel().lv), "Lv. 11");
}

TEST_F(CardGrowth, ARefusedLevelUpShowsTheOldLevelAndPotions) {
    AddSmall(3);
    // 1500 EXP is exactly 100 + 160 + 220 + 280 + 340 + 400, so meeting a level's need to the
    // point is enough to pass it.
    EXPECT_EQ(Text(panel().aftlv), "Lv. 7");
    // Only one call fails, which lets the second try further down reach the backend.
    backend().FailNext(BackendCall::ExecuteCloudScript, 1,
                       PlayFabError::Make(PlayFabErrorCode::InternalServerError, "down"));
    Await(panel().OnLevelUpButtonClick());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Failed to update card data in PlayFab: down 😓"));
    EXPECT_EQ(Text(panel().lv), "Lv. 1");
    EXPECT_EQ(Text(panel().aftlv), "Lv. 1");
    EXPECT_EQ(Text(panel().heldTexts[0]), "8");
    EXPECT_EQ(Text(panel().selectedTexts[0]), "0");
    // The busy flag, the button and the covering panel must all be reset on failure, or the player
    // could not try again.
    EXPECT_FALSE(panel().levelupTime);
    EXPECT_TRUE(panel().LeverUp->interactable);
    EXPECT_FALSE(panel().WhitePanel->activeSelf());
    EXPECT_EQ(Stored("Card_Level"), "1");
    EXPECT_EQ(Held("item_exps"), 8);

    // The next try goes through.
    AddSmall(1);
    Await(panel().OnLevelUpButtonClick());
    EXPECT_EQ(Stored("Card_Level"), "4");  // 500: 100, 160 and 220 passed, 20 over
    EXPECT_EQ(Stored("Card_Exp"), "20");
}

TEST_F(CardGrowth, AShortRankUpSendsNothingAndNamesTheFirstShortage) {
    AddSmall(7);
    Await(panel().OnLevelUpButtonClick());
    ASSERT_EQ(Stored("Card_Level"), "10");
    // Leaves 1999 coins, and the next line leaves 4 Fire materials. Both are now short, so the
    // message has to choose, and coins come first.
    backend().local()->SubtractUserVirtualCurrency(backend().playFabId(), {"CN", 1});
    GrantAmounts({{"item_firematerial", -1}});
    ASSERT_TRUE(Await(data().FetchInventory()));
    // Counted after the level-up, which runs a cloud script of its own.
    const int calls = Calls(BackendCall::ExecuteCloudScript);
    Await(panel().EvolutionUp());
    EXPECT_EQ(Calls(BackendCall::ExecuteCloudScript), calls);
    EXPECT_TRUE(logs().Contains("Not Enough Resources For Ascension"));
    EXPECT_TRUE(panel().resourceMessage->activeSelf());
    EXPECT_NE(Text(panel().resourceMessageText).find("Coins"), std::string::npos) << Text(panel().resourceMessageText);
    EXPECT_EQ(Stored("Card_Rank"), "0");
    // A press while the message shows does nothing.
    Await(panel().EvolutionUp());
    EXPECT_EQ(Calls(BackendCall::ExecuteCloudScript), calls);
    // The button stays pressable while the message shows; the press is ignored inside EvolutionUp.
    EXPECT_TRUE(panel().evolutionButton->interactable);
}

TEST_F(CardGrowth, AutoFillTakesSmallPotionsFirstUpToTheNextTenth) {
    // Leaves 5 medium and 8 - 6 = 2 small potions.
    GrantAmounts({{"item_expm", 5}, {"item_exps", -6}});
    ASSERT_TRUE(Await(data().FetchInventory()));
    // Closed and opened again so that the panel picks up the amounts just fetched.
    panel().close();
    cards().ShowCardDataPopup("card_001", true);
    RunFrames(10);
    panel().openLevelpopup();
    panel().AutoAddExp();
    // 2 small (1000 EXP: level 5) then one medium (3500: level 10, the gate).
    EXPECT_EQ(Text(panel().selectedTexts[0]), "2");
    // A medium potion is worth 2500 EXP, so one is enough to pass the 3060 that level 10 needs,
    // and the other four stay unselected.
    EXPECT_EQ(Text(panel().selectedTexts[1]), "1");
    EXPECT_EQ(Text(panel().aftlv), "Lv. 10");
    // Clearing puts the selected potions back into the held counts, 2 and 5, and the preview back
    // to level 1.
    panel().OnClearButtonClick();
    EXPECT_EQ(Text(panel().heldTexts[0]), "2");
    EXPECT_EQ(Text(panel().heldTexts[1]), "5");
    EXPECT_EQ(Text(panel().aftlv), "Lv. 1");
}

}  // namespace
}  // namespace cardgrowth_test
