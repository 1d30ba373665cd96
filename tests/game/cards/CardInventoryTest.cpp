// The card collection's owned list and battle team, on the home shell over the local backend: the
// rebuild after every inventory fetch, duplicate ids and bad custom data, card power against
// hand-computed figures, adding and removing team cards, the full and empty team, the automatic
// team's order and the team kept across a relaunch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/scene/Resources.h"
#include "engine/ui/text/Text.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "game/cards/CardDataManager.h"
#include "game/cards/CardInventory.h"
#include "game/home/UIMainScreen.h"
#include "game/cards/SortAndFilter.h"
#include "game/cards/TeamSlotPrefs.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/story/SystemController.h"
#include "game/home/CacheBookShelf.h"
#include "game/scenes/main/HomeScreen.h"
#include "tests/game/cards/CardsFixture.h"

namespace cardinventory_test {
namespace {

using engine::Prefs;
using platform::backend::PlayFabError;
using platform::backend::PlayFabErrorCode;
using Item = PlayFabUserDataManager::ItemInstance;

class Cards : public CardsFixture {
protected:
    static std::string Team() {
        std::string team;
        for (const auto& id : TeamSlotPrefs::ReadAll()) team += (team.empty() ? "" : ",") + (id.empty() ? "-" : id);
        return team;
    }
    static std::vector<std::string> Owned() {
        std::vector<std::string> ids;
        for (const auto& card : cards().PlayerData) ids.push_back(card.cardId);
        return ids;
    }
    // Selects a card as its tile's tap does and adds it, as the popup's button does.
    void Add(const std::string& id) {
        cards().ShowCardDataPopup(id, true);
        RunFrames(10);
        cards().AddCardToTeam();
    }
};

TEST_F(Cards, EveryInventoryFetchRebuildsTheOwnedList) {
    EXPECT_TRUE(cards().PlayerData.empty());
    EXPECT_EQ(cards().GetCardById("card_001"), nullptr);
    Grant({"card_019", "card_001"});
    ASSERT_TRUE(Await(data().FetchInventory()));
    EXPECT_EQ(Owned(), (std::vector<std::string>{"card_001", "card_019"}));
    ASSERT_NE(cards().GetCardById("card_019"), nullptr);
    EXPECT_EQ(cards().GetCardById("card_019")->Card_Level, 1);
    EXPECT_EQ(cards().GetCardById("card_019")->Card_Number, 19);
    EXPECT_TRUE(logs().Contains("Updated inventory with 2 cards"));

    // A failed fetch keeps what the last one gave.
    backend().FailNext(BackendCall::GetUserInventory, 1, PlayFabError::Make(PlayFabErrorCode::InternalServerError, "no"));
    EXPECT_FALSE(Await(data().FetchInventory()));
    EXPECT_EQ(Owned().size(), 2u);

    // A collection made after the fetch (a relaunch builds home after the login) starts from it.
    Relaunch();
    LogIn();
    RunFrames(5);
    EXPECT_EQ(Owned(), (std::vector<std::string>{"card_001", "card_019"}));
}

TEST_F(Cards, DuplicatesAreTakenWholeAndBadCustomDataIsSkipped) {
    data().cards = {
        Card("card_001", Numbers(1, 5, 10, 0)),
        Card("card_002", {{"Card_Number", "2"}, {"Card_Level", "3"}, {"Card_Exp", "0"}}),  // no rank
        Card("card_003", Numbers(3, 2, 0, 0)),
        // A second card_001 whose rank does not parse: none of its numbers are taken.
        Card("card_001", {{"Card_Number", "7"}, {"Card_Level", "9"}, {"Card_Exp", "9"}, {"Card_Rank", "one"}}),
        Card("card_004", {}),
        Card("card_003", Numbers(3, 12, 40, 1)),  // the later item wins
    };
    cards().UpdateInventoryFromPlayFab();
    EXPECT_EQ(Owned(), (std::vector<std::string>{"card_001", "card_003"}));
    const auto* first = cards().GetCardById("card_001");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((std::vector<int>{first->Card_Number, first->Card_Level, first->Card_Exp, first->Card_Rank}),
              (std::vector<int>{1, 5, 10, 0}));
    const auto* third = cards().GetCardById("card_003");
    EXPECT_EQ((std::vector<int>{third->Card_Level, third->Card_Exp, third->Card_Rank}), (std::vector<int>{12, 40, 1}));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Error parsing card data for card_002: "));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Error parsing card data for card_001: "));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Error parsing card data for card_004: "));
    EXPECT_TRUE(logs().Contains("UpdateInventoryFromPlayFab called with 6 items"));
    EXPECT_TRUE(logs().Contains("Updated inventory with 2 cards"));
}

TEST_F(Cards, PowerFollowsLevelAndRankIn32BitFloats) {
    data().cards = {Card("card_001", Numbers(1, 1, 0, 0)), Card("card_019", Numbers(19, 1, 0, 0)),
                    Card("card_999", Numbers(999, 1, 0, 0))};
    cards().UpdateInventoryFromPlayFab();
    // card_001: HP 1000, ATK 200; level 1 is 1 + 0.05: 1050 + 1050.
    EXPECT_EQ(cards().CalculateCardPower("card_001"), 2100);
    // card_019: HP 950, ATK 190: 997.5 + 997.5 exactly, 1994.9999 in 32-bit floats, truncated.
    EXPECT_EQ(cards().CalculateCardPower("card_019"), 1994);
    EXPECT_EQ(cards().CalculateCardPower("card_002"), 0);  // not owned
    EXPECT_EQ(cards().CalculateCardPower("card_999"), 0);  // no title data
    struct Case {
        int level, rank, power;
    } cases[] = {
        {10, 0, 3000},  // 1 + 10 x 0.05, rank-up at 10 not done
        {10, 1, 3400},  // and the 0.2 bonus once it is
        {11, 0, 3500},  // past the gate the bonus counts whatever the rank
    };
    for (const auto& c : cases) {
        data().cards = {Card("card_001", Numbers(1, c.level, 0, c.rank))};
        cards().UpdateInventoryFromPlayFab();
        EXPECT_EQ(cards().CalculateCardPower("card_001"), c.power) << "level " << c.level << " rank " << c.rank;
    }
}

TEST_F(Cards, AddingAndRemovingKeepsSlotsInPlace) {
    Grant({"card_001", "card_002", "card_003", "card_004", "card_005", "card_006"});
    ASSERT_TRUE(Await(data().FetchInventory()));
    Open();
    EXPECT_EQ(Team(), "-,-,-,-,-");
    cards().AddCardToTeam();  // nothing selected
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "No card selected!"));

    Add("card_001");
    Add("card_002");
    EXPECT_EQ(Team(), "card_001,card_002,-,-,-");
    EXPECT_EQ(Prefs::GetInt("FilledTeamSlots"), 2);
    EXPECT_EQ(cards().totalTeamPower, cards().CalculateCardPower("card_001") + cards().CalculateCardPower("card_002"));
    EXPECT_FALSE(cards().CardDataPopup->activeSelf());

    // Already in the team: refused, the popup stays open.
    Add("card_002");
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Card is already in the team!"));
    EXPECT_TRUE(cards().CardDataPopup->activeSelf());
    EXPECT_EQ(Team(), "card_001,card_002,-,-,-");

    // Removing slot 0 leaves slot 1 where it is; the next card fills slot 0.
    cards().OnTeamSlotClicked(0);
    EXPECT_EQ(Team(), "-,card_002,-,-,-");
    EXPECT_FALSE(Prefs::HasKey("TeamSlot_0"));
    EXPECT_EQ(cards().totalTeamPower, cards().CalculateCardPower("card_002"));
    Add("card_003");
    EXPECT_EQ(Team(), "card_003,card_002,-,-,-");

    // An empty slot tapped changes nothing, the count included.
    cards().OnTeamSlotClicked(4);
    cards().OnTeamSlotClicked(4);
    EXPECT_EQ(Team(), "card_003,card_002,-,-,-");
    EXPECT_EQ(Prefs::GetInt("FilledTeamSlots"), 2);
    cards().OnTeamSlotClicked(5);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Invalid slot index!"));

    // Full: the sixth card is refused and the popup closes.
    Add("card_001");
    Add("card_004");
    Add("card_005");
    EXPECT_EQ(Team(), "card_003,card_002,card_001,card_004,card_005");
    EXPECT_EQ(Prefs::GetInt("FilledTeamSlots"), 5);
    EXPECT_EQ(cards().teamCountText->text.get(), "Team 5/5");
    Add("card_006");
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Team is full!"));
    EXPECT_FALSE(cards().CardDataPopup->activeSelf());
    EXPECT_EQ(Team(), "card_003,card_002,card_001,card_004,card_005");

    // Removing the selected card clears the selection.
    cards().ShowCardDataPopup("card_004", true);
    cards().RemoveCardFromTeam(3);
    EXPECT_TRUE(cards().selectedCardId.empty());

    cards().ClearTeam();
    EXPECT_EQ(Team(), "-,-,-,-,-");
    EXPECT_EQ(Prefs::GetInt("FilledTeamSlots"), 0);
    EXPECT_EQ(cards().totalTeamPower, 0);
    EXPECT_EQ(cards().teamCountText->text.get(), "Team 0/5");
}

TEST_F(Cards, TheTeamStaysOnTheDeviceAcrossARelaunch) {
    Grant({"card_001", "card_019"});
    ASSERT_TRUE(Await(data().FetchInventory()));
    Open();
    Add("card_019");
    Add("card_001");
    Relaunch();
    LogIn();
    RunFrames(5);
    EXPECT_EQ(Team(), "card_019,card_001,-,-,-");
    EXPECT_EQ(cards().totalTeamPower, 1994 + 2100);
    EXPECT_EQ(cards().PowerBattleTeam->text.get(), "4094");

    // A team card no longer owned shows level 1 and adds no power.
    data().cards = {Card("card_001", Numbers(1, 1, 0, 0))};
    cards().UpdateInventoryFromPlayFab();
    EXPECT_EQ(cards().totalTeamPower, 2100);
    auto* level = cards().Ateam[0]->Find("LvText")->GetComponent<engine::Text>();
    EXPECT_EQ(level->text.get(), "Lv.1");
}

TEST_F(Cards, AutoTeamTakesTheStrongestFiveInFilteredOrderOnTies) {
    // At level 1: card_001 2100, card_005 (HP 900, ATK 210) 2047, card_019 1994.
    data().cards = {Card("card_019", Numbers(19, 1, 0, 0)), Card("card_005", Numbers(5, 1, 0, 0)),
                    Card("card_001", Numbers(1, 1, 0, 0))};
    cards().UpdateInventoryFromPlayFab();
    Open();
    ASSERT_NE(SortAndFilter::Instance(), nullptr);
    cards().AutoTeam();
    EXPECT_EQ(Team(), "card_001,card_005,card_019,-,-");
    EXPECT_EQ(Prefs::GetInt("FilledTeamSlots"), 3);
    EXPECT_EQ(cards().totalTeamPower, 2100 + 2047 + 1994);

    // Five of six; card_008 and card_004 both 2205 (1.05 x 1250 + 5 x 1.05 x 170 = 1.05 x 1200 + 5 x 1.05 x 180)
    // keep the sort's order (level, then rarity, then id: card_004 first); card_002 at level 10 after its rank-up:
    // 1.7 x 1100 + 5 x 1.7 x 150 = 3145.
    data().cards = {Card("card_008", Numbers(8, 1, 0, 0)), Card("card_019", Numbers(19, 1, 0, 0)),
                    Card("card_004", Numbers(4, 1, 0, 0)), Card("card_002", Numbers(2, 10, 0, 1)),
                    Card("card_005", Numbers(5, 1, 0, 0)), Card("card_001", Numbers(1, 1, 0, 0))};
    cards().UpdateInventoryFromPlayFab();
    cards().AutoTeam();
    EXPECT_EQ(Team(), "card_002,card_004,card_008,card_001,card_005");
    EXPECT_EQ(cards().totalTeamPower, 3145 + 2205 + 2205 + 2100 + 2047);
    EXPECT_EQ(Prefs::GetInt("FilledTeamSlots"), 5);
}


// The screen as a player reads it: tiles, popups and pictures.
std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text.get() : "<none>"; }
std::string LabelOf(engine::GameObject& object) {
    std::string label;
    for (auto* text : object.GetComponentsInChildren<engine::Text>())
        if (!text->text.get().empty()) label += (label.empty() ? "" : " ") + text->text.get();
    return label;
}

TEST_F(Cards, TilesAndPopupsReadAsAPlayerNamesThem) {
    Prefs::DeleteKey("PlayerName");
    data().cards = {Card("card_001", Numbers(1, 12, 0, 1))};
    cards().UpdateInventoryFromPlayFab();
    Open();
    engine::GameObject* owned = nullptr;
    engine::GameObject* missing = nullptr;
    for (const auto& tile : cards().GetCard)
        if (tile->activeSelf()) owned = tile.get();
    for (const auto& tile : cards().NotGetCard)
        if (tile->name() == "card_004") missing = tile.get();
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->name(), "card_001");
    EXPECT_EQ(LabelOf(*owned), "Crimson Vow ★★★ Fire Attack Lv.12");
    ASSERT_TRUE(missing && missing->activeSelf());
    EXPECT_EQ(LabelOf(*missing), "First Light ★★★★ Light Support Lv.60");
    int notOwnedShown = 0;
    for (const auto& tile : cards().NotGetCard) notOwnedShown += tile->activeSelf() ? 1 : 0;
    EXPECT_EQ(notOwnedShown, 10);

    // Owned, level 12 after the rank-up: 1 + 12 x 0.05 + 0.2 = 1.8.
    cards().ShowCardDataPopup("card_001", true);
    RunFrames(10);
    EXPECT_TRUE(cards().CardDataPopup->activeSelf());
    EXPECT_TRUE(cards().GetCardData->activeSelf());
    EXPECT_FALSE(cards().NoGetCardData->activeSelf());
    EXPECT_EQ(TextOf(cards().hpTexts[0]), "1800");
    EXPECT_EQ(TextOf(cards().atkTexts[0]), "360");
    EXPECT_EQ(TextOf(cards().powerTexts[0]), "3600");
    EXPECT_EQ(TextOf(cards().detailLevelText), "Lv.12");
    EXPECT_EQ(TextOf(cards().characterNameTexts[0]), "Ronin");
    EXPECT_EQ(cards().detailFrame->sprite->name(), "frame_rarity3");
    EXPECT_EQ(TextOf(cards().aftLv), "Lv. 12");
    EXPECT_EQ(cards().selectedCardId, "card_001");

    // Not owned, with the player for a character: the source, level 1 in the info popup.
    cards().ClosePopup();
    cards().ShowCardDataPopup("card_004", false);
    RunFrames(10);
    EXPECT_TRUE(cards().NoGetCardData->activeSelf());
    EXPECT_EQ(TextOf(cards().sourceText), "Main story");
    EXPECT_EQ(TextOf(cards().characterNameTexts[0]), " ");
    EXPECT_EQ(TextOf(cards().detailLevelText), "Lv.60");
    EXPECT_EQ(TextOf(cards().aftLv), "Lv. 1");
    EXPECT_EQ(TextOf(cards().LvNext[0]), "1/60");
    Prefs::SetString("PlayerName", "Mara");
    cards().ShowCardDataPopup("card_004", false);
    EXPECT_EQ(TextOf(cards().characterNameTexts[0]), "Mara");
    EXPECT_TRUE(logs().Contains("Found MC, replacing with player name: Mara"));

    // The info popup's art arrives from the picture bundle and becomes the wallpaper.
    cards().InfoButton();
    ASSERT_TRUE(RunUntil([] { return cards().currentCardSprite != nullptr; }, 5));
    EXPECT_EQ(cards().currentCardSprite->name(), "card_004_BG");
    cards().SetCGbackground();
    EXPECT_EQ(Prefs::GetString("WallpaperCG"), "card_004");
    ASSERT_TRUE(RunUntil([] { return UIMainScreen::instance->homeBackground->sprite != nullptr; }, 5));
    EXPECT_EQ(UIMainScreen::instance->homeBackground->sprite->name(), "card_004_CG");
}

TEST_F(Cards, BackAndOtherPagesCloseTheCollection) {
    Open();
    ASSERT_TRUE(cards().IsContainerActive());
    UIMainScreen::instance->BackBtnExcuteFunctionInStack();
    EXPECT_FALSE(cards().IsContainerActive());
    // The home button and the tabs hide every page; the collection goes with them.
    Open();
    cards().ShowCardDataPopup("card_001", false);
    RunFrames(10);
    UIMainScreen::instance->OnClick_ShowHomeUI();
    EXPECT_FALSE(cards().IsContainerActive());
    EXPECT_FALSE(cards().CardDataPopup->activeSelf());
}

TEST_F(Cards, RarityElementAndClassPictures) {
    const std::pair<int, const char*> frames[] = {{5, "frame_rarity5"}, {4, "frame_rarity4"}, {3, "frame_rarity3"},
                                                  {2, "frame_rarity3"}, {1, "frame_default"}, {0, "frame_default"},
                                                  {6, "frame_default"}};
    for (const auto& [rarity, name] : frames) EXPECT_EQ(cards().GetRaritySprite(rarity)->name(), name) << rarity;
    EXPECT_EQ(cards().GetElementTypeSprite(CardType::ElementType::Dark)->name(), "element_dark");
    EXPECT_EQ(cards().GetElementTypeSprite(static_cast<CardType::ElementType>(6)), nullptr);
    EXPECT_EQ(cards().GetCharacterClassSprite(CardType::CharacterClass::Healer)->name(), "class_healer");
    EXPECT_EQ(cards().GetCharacterClassSprite(static_cast<CardType::CharacterClass>(0)), nullptr);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Unknown CharacterClass: 0"));
}

TEST_F(Cards, ThePictureCacheLoadsEachKeyUntilItHoldsIt) {
    auto& cache = *CardDataManager::Instance();
    cache.ClearCache();
    std::vector<std::string> arrived;
    const auto note = [&arrived](std::shared_ptr<engine::Sprite> sprite) { arrived.push_back(sprite ? sprite->name() : "none"); };
    cache.LoadSprite("card_002_480x920", note);
    cache.LoadSprite("card_002_480x920", note);  // still loading: a second load
    cache.LoadSprite("card_404_480x920", note);
    EXPECT_TRUE(arrived.empty());
    ASSERT_TRUE(RunUntil([&] { return arrived.size() == 3; }, 5));
    EXPECT_EQ(std::count(arrived.begin(), arrived.end(), "card_002_480x920"), 2);
    EXPECT_EQ(std::count(arrived.begin(), arrived.end(), "none"), 1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Failed to load sprite: card_404_480x920"));
    EXPECT_EQ(cache.sprite.count("card_404_480x920"), 0u);
    // Held now: called back at once.
    cache.LoadSprite("card_002_480x920", note);
    EXPECT_EQ(arrived.size(), 4u);
}

}  // namespace
}  // namespace cardinventory_test
