// The story map's layout pass on the virtual clock: the scroll to the target waits for the node
// sizing of its pass, a screen-size change re-lays the map out (and a pending scroll follows the
// new layout), and the text view lists the map as the player sees it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/headless/ScreenView.h"
#include "engine/ui/events/InputSimulator.h"
#include "tests/game/stages/StageMapFixture.h"

namespace stagemap_test {
namespace {

using engine::Prefs;

class StoryMapLayout : public StageMapFixture {
protected:
    // Chapters 1 and 2 and their battles done: chapter 3 is next, far down the column.
    void OpenAtChapter3() {
        Finish({"stage_story_main_001", "stage_battle_main_normal_001", "stage_story_main_002",
                "stage_battle_main_normal_002"});
        Prefs::SetInt("Offline1_ChapterIndex", 3);
        stages().EnableStoryMap(true, "zone_main_001", 0, false);
    }
    // Where the map's scroll puts the target: its middle on the view's middle, as far as the content
    // reaches beyond the view, on the layout as it is now.
    static float CentringScroll() {
        auto& s = stages();
        const float y = s.scrollTargetStageRT->anchoredPosition().y;
        const float h = s.storyMapScrollRect->viewRect()->rect().height;
        const float range = s.storyMapStagesParent->rect().height - h;
        return 1 - std::clamp(-0.5f * h - y, 0.f, range) / range;
    }
};

TEST_F(StoryMapLayout, TheScrollWaitsForTheSizingFramesAndCentresTheTarget) {
    OpenAtChapter3();
    EXPECT_FLOAT_EQ(MapOffset(), 0.f) << "nothing moves before the nodes are sized";
    RunFrames(1);
    EXPECT_FLOAT_EQ(MapOffset(), 0.f) << "the sizing pass waits one more frame end";
    RunFrames(2);
    EXPECT_GT(MapOffset(), 0.f);
    EXPECT_NEAR(MapScroll(), CentringScroll(), 1e-4);
    EXPECT_FALSE(stages().storyMapScrollToNewUnlockedPosition);
    EXPECT_TRUE(engine::InputSimulator::WouldReach(stages().scrollTargetStageRT->gameObject()))
        << "the next chapter's node is in the view, where a tap reaches it";
}

TEST_F(StoryMapLayout, AResizeWhileTheScrollIsPendingScrollsOnTheNewLayout) {
    OpenAtChapter3();
    const float portraitView = stages().storyMapScrollRect->viewRect()->rect().height;
    engine::Screen::SetResolution(1920, 1080);
    RunFrames(4);
    EXPECT_EQ(stages().lastScreenWidth, 1920.f);
    EXPECT_LT(stages().storyMapScrollRect->viewRect()->rect().height, portraitView) << "the map was laid out again";
    EXPECT_NEAR(MapScroll(), CentringScroll(), 1e-4) << "the scroll used the landscape layout";

    // A resize with the map hidden changes nothing of it.
    stages().EnableStoryMap(false, {}, -1, false);
    const float offset = MapOffset();
    engine::Screen::SetResolution(1080, 1920);
    RunFrames(3);
    EXPECT_EQ(stages().lastScreenHeight, 1920.f);
    EXPECT_FLOAT_EQ(MapOffset(), offset);
}

// A rebuild while the map is hidden (after a chapter restart over the zone list) leaves its scroll
// pending; the next showing that asks for the top opens at the top.
TEST_F(StoryMapLayout, AScrollLeftPendingByAHiddenRebuildDoesNotOverrideTheTop) {
    OpenAtChapter3();
    RunFrames(4);
    stages().EnableStoryMap(false, {}, -1, false);
    stages().RefreshStoryMapDisplay(false);
    ASSERT_TRUE(stages().storyMapScrollToNewUnlockedPosition);
    stages().EnableStoryMap(true, "zone_main_001", 0, true);
    EXPECT_FALSE(stages().storyMapScrollToNewUnlockedPosition);
    RunFrames(4);
    EXPECT_NEAR(MapOffset(), 0.f, 0.01f);
}

TEST_F(StoryMapLayout, TheTextViewShowsTheHeaderTheBarAndOnlyTheNodesInTheViewport) {
    OpenAtChapter3();
    RunFrames(4);
    const auto sections = engine::ScreenView::Capture();
    const std::string view = engine::ScreenView::Render(sections);
    const auto header = view.find("Main story");
    const auto season = view.find("Season 1");
    const auto milestones = view.find("★ 3");
    ASSERT_NE(header, std::string::npos) << view;
    ASSERT_NE(season, std::string::npos) << view;
    ASSERT_NE(milestones, std::string::npos) << view;
    EXPECT_LT(header, season);
    EXPECT_LT(season, milestones);
    EXPECT_NE(view.find("★ 6 !"), std::string::npos) << "the reached milestone shows its badge\n" << view;
    // Nodes scrolled out of the viewport are not on screen even where the screen has room.
    auto* first = &stages().mainStoryStoryStageList.front()->gameObject();
    first->AddComponent<engine::Text>().text = "first node";
    auto* last = &stages().mainStoryStoryStageList.back()->gameObject();
    last->AddComponent<engine::Text>().text = "next chapter node";
    const auto again = engine::ScreenView::Capture();
    EXPECT_FALSE(engine::ScreenView::Shows(again, "first node"));
    EXPECT_TRUE(engine::ScreenView::Shows(again, "next chapter node"));
}

}  // namespace
}  // namespace stagemap_test
