// The collection grid's sort and filter on the sample cards: every criterion with the battle
// team first and ties broken down to the card id, element and class filters that a team card
// passes, the tutorial's card_001 first, and the reset.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Prefs.h"
#include "engine/core/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "game/cards/SortAndFilter.h"
#include "game/cards/TeamSlotPrefs.h"
#include "tests/game/cards/CardsFixture.h"

namespace sortandfilter_test {
namespace {

using C = SortAndFilter::SortCriteria;

class Sorting : public CardsFixture {
protected:
    void SetUp() override {
        CardsFixture::SetUp();
        if (HasFatalFailure()) return;
        // Levels: card_001, card_002 and card_019 5; card_007 and card_010 3; card_003 and card_006 1.
        data().cards = {Card("card_003", Numbers(3, 1, 0, 0)), Card("card_001", Numbers(1, 5, 0, 0)),
                        Card("card_010", Numbers(10, 3, 0, 0)), Card("card_019", Numbers(19, 5, 0, 0)),
                        Card("card_006", Numbers(6, 1, 0, 0)), Card("card_002", Numbers(2, 5, 0, 0)),
                        Card("card_007", Numbers(7, 3, 0, 0))};
        engine::Prefs::SetString(TeamSlotPrefs::Key(0), "card_019");
        cards().UpdateInventoryFromPlayFab();
        Open();
    }
    static SortAndFilter& sorter() { return *SortAndFilter::Instance(); }
    static std::string Order() {
        std::string order;
        for (const auto& tile : sorter().GetCurrentFilteredAndSortedCards())
            order += (order.empty() ? "" : ",") + tile->name().substr(5);
        return order;
    }
    // Chooses with the panel's buttons and confirms.
    static void Choose(int sortButton, std::vector<int> elements = {}, std::vector<int> classes = {}) {
        sorter().sortButtons[sortButton]->onClick.Invoke();
        for (int e : elements) sorter().elementFilters.buttons[e]->onClick.Invoke();
        for (int c : classes) sorter().classFilters.buttons[c]->onClick.Invoke();
        sorter().ConfirmButton->onClick.Invoke();
    }
};

TEST_F(Sorting, EachCriterionPutsTheTeamFirstAndEndsOnTheId) {
    ASSERT_NE(SortAndFilter::Instance(), nullptr);
    struct Case {
        int button;
        const char* order;
    } cases[] = {
        // Level, ties by rarity (card_001 and card_002 both 3 stars: by id).
        {0, "019,001,002,007,010,006,003"},
        {1, "019,006,007,010,003,001,002"},  // rarity
        {2, "019,007,010,006,003,001,002"},  // stars: rarity, then level
        {3, "019,006,003,010,007,002,001"},  // HP
        {4, "019,007,010,001,006,002,003"},  // ATK
        {5, "019,007,010,006,001,003,002"},  // battle power
    };
    for (const auto& c : cases) {
        Choose(c.button);
        EXPECT_EQ(Order(), c.order) << "sort button " << c.button;
        // The grid shows the same order, the rest hidden.
        auto& grid = sorter().GectCardObject->transform();
        EXPECT_EQ(grid.GetChild(0)->gameObject().name(), "card_019");
        EXPECT_FALSE(sorter().SortFilter->activeSelf());
    }
    EXPECT_EQ(sorter().ChoiceButton->text.get(), "Power");
}

TEST_F(Sorting, FiltersHideElementsAndClassesButNeverTheTeam) {
    Choose(0, {0});  // Fire off: card_001 and card_006 go, card_019 (Fire, in the team) stays
    EXPECT_EQ(Order(), "019,002,007,010,003");
    EXPECT_TRUE(sorter().elementFilters.buttons[0]->gameObject().Find("CrossIcon")->activeSelf());
    sorter().ResetFilters();
    EXPECT_EQ(Order(), "019,001,002,007,010,006,003");
    Choose(0, {1}, {1});  // Water and Guard off
    EXPECT_EQ(Order(), "019,001,010");
    sorter().ResetFilters();
    Choose(0, {0, 1, 2, 3, 4});  // every element off: only the team
    EXPECT_EQ(Order(), "019");
    EXPECT_FALSE(cards().GetCard[0]->activeSelf());  // card_001's tile
}

TEST_F(Sorting, TheTutorialPutsCard001First) {
    cards().Tutorial = true;
    Choose(1);
    EXPECT_EQ(Order(), "001,019,006,007,010,003,002");
    cards().Tutorial = false;
}

}  // namespace
}  // namespace sortandfilter_test
