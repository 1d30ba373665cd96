// The zone list and the stage screens' back actions: the cards of each type, the tabs' looks,
// taps on the tabs and on the back button, stacked screens and closing them all.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/InputSimulator.h"
#include "tests/game/stages/StageMapFixture.h"

namespace stagemap_test {
namespace {

using engine::LogLevel;

class ZoneList : public StageMapFixture {
protected:
    void Tap(engine::Button& button) {
        ASSERT_TRUE(engine::InputSimulator::Tap(button.gameObject()));
        RunFrames(2);
    }
    void PressBack() { Tap(*home().m_backBtn); }
    static std::vector<std::string> CardIds() {
        std::vector<std::string> ids;
        for (const auto& card : stages().zoneList) ids.push_back(card->zoneId());
        return ids;
    }
    static std::string Tabs() {
        std::string looks;
        for (const auto& look : {stages().zoneListStorySelectBtnOnImg, stages().zoneListStorySelectBtnOffImg,
                                 stages().zoneListQuestSelectBtnOnImg, stages().zoneListQuestSelectBtnOffImg})
            looks += look->activeSelf() ? '1' : '0';
        return looks;
    }
};

TEST_F(ZoneList, EachTabShowsTheCardsOfItsTypeAndAFreshStartWarns) {
    home().ShowStagePageZoneList();
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "Missing zone type when opening Zone List! Open main story as default"));
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"zone_main_001", "zone_main_002"}));
    EXPECT_EQ(Tabs(), "1001");
    EXPECT_FLOAT_EQ(stages().zoneListScrollRect->verticalNormalizedPosition(), 1.f);

    Tap(*stages().zoneListQuestSelectBtn);
    EXPECT_EQ(stages().currentZoneType, 1);
    EXPECT_EQ(CardIds(), std::vector<std::string>{"zone_universalmaterial"});
    EXPECT_EQ(Tabs(), "0110");
    EXPECT_EQ(stages().zoneObjParent->childCount(), 1) << "the main zones' cards are gone";
}

// A showing call on a screen whose back action is on top pushes no other, so one back
// press always closes the screen.
TEST_F(ZoneList, TabSwitchesAndMapRebuildsKeepOneBackActionPerScreen) {
    home().ShowStagePageZoneList();
    for (int k = 0; k < 3; ++k) {
        Tap(*stages().zoneListQuestSelectBtn);
        Tap(*stages().zoneListStorySelectBtn);
    }
    EXPECT_EQ(home().BackStackSize(), 1u);

    stages().EnableStoryMap(true, "zone_main_001", 0, false);  // a zone card
    EXPECT_EQ(home().BackStackSize(), 2u);
    stages().EnableStoryMap(true, "zone_main_001", 0, true);  // the restart node, on the shown map
    stages().RefreshStoryMapDisplay(false);
    EXPECT_EQ(home().BackStackSize(), 2u);
    stages().EnableEnterBattlePageContainer(true, "stage_battle_main_normal_001");
    EXPECT_EQ(home().BackStackSize(), 3u);
    EXPECT_EQ(stages().enterBattleStageText->text.get(), "Stage 02");

    PressBack();
    EXPECT_FALSE(Shows(stages().enterBattlePageContainer));
    EXPECT_TRUE(Shows(stages().storyMapContainer));
    PressBack();
    EXPECT_FALSE(Shows(stages().storyMapContainer));
    EXPECT_TRUE(Shows(stages().zoneListContainer));
    Tap(*stages().zoneListQuestSelectBtn);  // on top again: still one action
    EXPECT_EQ(home().BackStackSize(), 1u);
    PressBack();
    EXPECT_FALSE(stages().IsAnyContainerActive());
    EXPECT_EQ(home().BackStackSize(), 0u);
    EXPECT_TRUE(home().m_settingBtn->gameObject().activeSelf()) << "home's top bar is back";
}

TEST_F(ZoneList, CloseAllDropsOneActionPerShownScreenAndLeavesOthers) {
    home().SetBackBtnFunction([] {});  // a page below the stage screens
    home().ShowStagePageZoneList();
    stages().EnableStoryMap(true, "zone_main_001", 0, false);
    stages().EnableEnterBattlePageContainer(true, "stage_battle_universalmaterial_001");
    ASSERT_EQ(home().BackStackSize(), 4u);
    stages().graphicRaycaster->SetEnabled(false);  // the card collection over the page
    stages().CloseAllContainers();
    EXPECT_EQ(home().BackStackSize(), 1u);
    EXPECT_FALSE(stages().IsAnyContainerActive());
    EXPECT_TRUE(stages().graphicRaycaster->enabled());

    // Reopened, each screen again pushes its own action.
    home().ShowStagePageStoryMap();
    EXPECT_EQ(stages().currentZoneID, "zone_main_001");
    EXPECT_EQ(home().BackStackSize(), 2u);
    stages().EnableEnterBattlePageContainer(true, {});
    EXPECT_EQ(stages().enterBattleStageID, "stage_battle_universalmaterial_001") << "the stage shown last";
    EXPECT_EQ(home().BackStackSize(), 3u);
}

TEST_F(ZoneList, TheEnterBattlePageWithoutAStageWarnsAndPushesNothing) {
    stages().EnableEnterBattlePageContainer(true, {});
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "Missing stage id when opening Enter Battle Page!"));
    EXPECT_TRUE(Shows(stages().enterBattlePageContainer));
    EXPECT_EQ(home().BackStackSize(), 0u);
}

}  // namespace
}  // namespace stagemap_test
