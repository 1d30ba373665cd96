// Zone cards, the next-zone and restart nodes, the templates, and the nodes as the text view reads
// them.
#include <gtest/gtest.h>

#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/stages/UIMainStoryBattleStage.h"
#include "game/stages/UIMainStoryStoryStage.h"
#include "game/stages/UIMainStoryStoryStageEnding.h"
#include "game/stages/UINextZone.h"
#include "game/stages/UIQuestStage.h"
#include "game/stages/UIRestartProgress.h"
#include "game/stages/UIStageZone.h"
#include "tests/game/stages/StageNodeFixture.h"

namespace stagenode_zone_test {
namespace {

// Checks zone cards, the two closing nodes and the templates, then reads a small map through the
// text view. Card fills a zone card but does not wait for its picture, so a test can look at it
// before and after WaitForPictures. Nodes that are tapped or listed together get separate bands of
// the column, since the default band is the same for all. What a node shows depends on the shared
// StagesManager and title data, which the tests set up before calling Init.
class ZoneNode : public StageNodeFixture {
protected:
    UIStageZone& Card(const std::string& zoneID, int type, float bottom = 0.4f, float top = 0.6f) {
        auto& card = Make<UIStageZone>(stages().zoneObj, bottom, top);
        card.Init(zoneID, type);
        return card;
    }
};

TEST_F(ZoneNode, AZoneCardOpensOnlyOnceItsPictureShowsAnUnlockedZone) {
    auto& open = Card("zone_main_001", 0);
    EXPECT_FALSE(open.openBtn->interactable) << "not before the picture arrives";
    EXPECT_EQ(open.image->color.a, 0.f);
    WaitForPictures();
    EXPECT_TRUE(open.openBtn->interactable);
    EXPECT_EQ(open.image->color, engine::Color::white());
    EXPECT_FALSE(open.lockObj->activeSelf());
    EXPECT_EQ(open.zoneName, "Harbour Town");
    // The prefix is rich text inside the same label, so the comparison includes its colour and
    // size tags.
    EXPECT_EQ(std::string(open.zoneNameText->text), "<color=#DD9966><size=28>Zone </size></color>Harbour Town");
    // The first and last main-story numbers of the zone, each written with two digits.
    EXPECT_EQ(std::string(open.zoneStageNumberText->text), "01 - 07");
    ASSERT_TRUE(TapOn(open.openBtn));
    EXPECT_TRUE(stages().storyMapContainer->activeSelf());

    auto& locked = Card("zone_main_002", 0);
    WaitForPictures();
    EXPECT_FALSE(locked.openBtn->interactable);
    EXPECT_EQ(locked.image->color, locked.lockedColor);
    EXPECT_TRUE(locked.lockObj->activeSelf());

    // Type 1 is the quest kind of card: both its name and its number range are switched off.
    auto& quest = Card("zone_universalmaterial", 1);
    WaitForPictures();
    EXPECT_FALSE(quest.zoneNameText->gameObject().activeSelf());
    EXPECT_FALSE(quest.zoneStageNumberText->gameObject().activeSelf());

    // No such zone picture exists. The button waits for a picture, so after the logged error it
    // stays disabled for good.
    auto& missing = Card("zone_main_404", 0);
    WaitForPictures();
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Can't Get The sprite zone_main_404_btnImg!"));
    EXPECT_FALSE(missing.openBtn->interactable);
}

TEST_F(ZoneNode, AZoneOfEndingsOnlyHasNoNumberAndNoZonePrefix) {
    auto& zones = PlayFabTitleDataManager::instance->stageMapArrangementSO->stageMapArrangementList;
    // Both stages are in the fixture's endingStagesID, which is what makes this a zone of endings
    // only. The row has to be in the list before Init reads it.
    zones.push_back({"zone_main_endings", "Endings", {"stage_story_main_030", "stage_story_main_031"}});
    auto& card = Card("zone_main_endings", 0);
    EXPECT_EQ(std::string(card.zoneNameText->text), "Endings");
    EXPECT_FALSE(card.zoneStageNumberText->gameObject().activeSelf());
}

TEST_F(ZoneNode, DebugUnlockFinishesWhatTheZonesFirstStageNeeds) {
    auto& card = Card("zone_main_002", 0);
    // Zone 002 is locked until normal battle 003 is finished, so finishing that one battle is
    // enough to open it.
    card.Debug_UnlockZone();
    EXPECT_TRUE(stages().IsStageFinished("stage_battle_main_normal_003"));
    EXPECT_TRUE(stages().IsZoneUnlocked("zone_main_002"));
}

TEST_F(ZoneNode, TheClosingNodesOpenTheNextZoneOrTheFirstOne) {
    // The two nodes take separate bands so that neither covers the other's button.
    auto& next = Make<UINextZone>(stages().nextZoneObj, 0.6f, 0.8f);
    next.Init("zone_main_002");
    auto& restart = Make<UIRestartProgress>(stages().restartProgressObj, 0.2f, 0.4f);
    restart.Init();
    restart.Init();  // bound once, however often filled
    EXPECT_EQ(restart.openBtn->onClick.Count(), 1u);
    for (auto* button : {next.openBtn.get(), restart.openBtn.get()}) {
        // Closed before each tap; otherwise the second button would pass on the map the first one
        // opened.
        stages().storyMapContainer->SetActive(false);
        ASSERT_TRUE(TapOn(button->gameObject()));
        EXPECT_TRUE(stages().storyMapContainer->activeSelf());
    }
    // The width must be laid out before FixSize divides it by the picture's ratio to get the
    // height.
    engine::Canvas::ForceUpdateCanvases();
    next.FixSize();
    EXPECT_FLOAT_EQ(next.layoutElement->preferredHeight(), next.rectTransform->rect().width / next.imageSizeRatio);
    EXPECT_FLOAT_EQ(next.layoutElement->minHeight(), next.layoutElement->preferredHeight());
}

TEST_F(ZoneNode, EveryTemplateIsInactiveAndMakesItsNode) {
    auto& s = stages();
    for (auto* templ : {s.zoneObj.get(), s.mainStoryStoryStageObj.get(), s.mainStoryStoryStageEndingObj.get(),
                        s.mainStoryBattleStageObj.get(), s.nextZoneObj.get(), s.restartProgressObj.get(),
                        s.questStageObj.get(), s.lineObj_new.get(), s.spacingObj.get()}) {
        // A template the builder did not set ends the test here, before it is dereferenced.
        ASSERT_TRUE(templ);
        EXPECT_FALSE(templ->activeSelf()) << templ->name();
        auto& copy = engine::Instantiate(*templ, column_);
        // The copy is still inactive at this point; its components can be found all the same.
        EXPECT_TRUE(copy.GetComponent<engine::LayoutElement>()) << templ->name();
    }
    EXPECT_TRUE(s.lineObj_new->GetComponent<engine::Image>());
    // Checked apart from the loop, because the tests otherwise reach this template through the
    // plain story component.
    EXPECT_TRUE(engine::Instantiate(*s.mainStoryStoryStageEndingObj).GetComponent<UIMainStoryStoryStageEnding>());
}

// One band per node, top to bottom, as the map lists them.
TEST_F(ZoneNode, TheTextViewListsEachNodeWithItsState) {
    // Stage 001 is finished but its reward is not claimed, which gives the "Reward Ready!" line.
    // Battle 001 gets two of three stars, and battle 003 stays locked because its requirement is
    // not met.
    Finish({"stage_story_main_001", "stage_story_main_002"});
    stages().FinishBattleStage("stage_battle_main_normal_001", 2);
    auto& finished = Make<UIMainStoryStoryStage>(stages().mainStoryStoryStageObj, 0.7f, 0.9f);
    finished.Init("stage_story_main_001", true);
    auto& pair = Make<UIMainStoryBattleStage>(stages().mainStoryBattleStageObj, 0.5f, 0.7f);
    pair.Init("stage_battle_main_normal_001");
    auto& fresh = Make<UIMainStoryStoryStage>(stages().mainStoryStoryStageObj, 0.3f, 0.5f);
    fresh.Init("stage_story_main_002", true);
    // The "New!" mark comes from this call and not from progress: the stage was finished above and
    // shows it anyway.
    fresh.EnableNewUnlockedBling(true);
    auto& locked = Make<UIMainStoryBattleStage>(stages().mainStoryBattleStageObj, 0.1f, 0.3f);
    locked.Init("stage_battle_main_normal_003");
    WaitForPictures();

    const std::string screen = Screen();
    // Gives the position of a text in the screen's description. A missing text is reported
    // together with the whole screen, and the test goes on.
    const auto at = [&](const std::string& text) {
        const auto found = screen.find(text);
        EXPECT_NE(found, std::string::npos) << text << "\n" << screen;
        return found;
    };
    const auto first = at("] 01 Arrival");
    const auto reward = at("] Reward Ready!");
    const auto battle = at("] 02 Normal ★★☆");
    const auto fresh2 = at("] 03 The Oath New!");
    const auto lockedBattle = at("] 07 Normal ☆☆☆ Locked  (disabled)");
    // The view lists from top to bottom, so positions in the text follow the bands. The reward
    // button shares the first node's band and is only compared with the node below.
    EXPECT_LT(first, battle);
    EXPECT_LT(reward, battle);
    EXPECT_LT(battle, fresh2);
    EXPECT_LT(fresh2, lockedBattle);
}

}  // namespace
}  // namespace stagenode_zone_test
