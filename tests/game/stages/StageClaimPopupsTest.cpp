// The unlock-ending popup's title and description keys, the claim popups' square icon slots and
// what the text view shows of a claim popup.
#include <gtest/gtest.h>

#include <string>

#include "engine/headless/ScreenView.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/language/LanguageDisplay.h"
#include "tests/game/stages/StageClaimFixture.h"

namespace stageclaim_test {
namespace {

// Checks what the player sees in the popups: texts of the unlock-ending popup, icon sizes and the
// text view of a claim popup. The first test opens one popup repeatedly for different stages, so
// it also covers what carries over between openings. The second compares the slots before and
// after the end of a frame, and the third reads the rendered description from top to bottom.
class StageClaimPopups : public StageClaimFixture {};

TEST_F(StageClaimPopups, TheUnlockEndingPopupShowsTheEndingsNameAndWhatUnlocksIt) {
    // The order matters. Stage 007 has no ending key of its own, so it shows the one left by stage
    // 033 before it, while its title is still replaced.
    const struct {
        const char* stage;
        const char* key;
        const char* title;
    } cases[] = {
        {"stage_story_main_030", "Stage_EndingUnlockDesc_Ronin", "Ending: The Sword's Promise"},
        {"stage_story_main_031", "Stage_EndingUnlockDesc_Jun", "Ending: The Song of the Tide"},
        {"stage_story_main_032", "Stage_EndingUnlockDesc_Aizen", "Ending: Moon over the Gate"},
        {"stage_story_main_033", "Stage_EndingUnlockDesc_Special", "Ending: Together at Dawn"},
        {"stage_story_main_007", "Stage_EndingUnlockDesc_Special", "The Hollow Crown"},  // keeps the last key
    };
    auto& desc = *stages().unlockEndingPopupDescLD;
    // The description component is off until the popup is first opened with a stage.
    EXPECT_FALSE(desc.enabled());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        stages().EnableUnlockEndingPopup(true, c.stage);
        EXPECT_TRUE(Shown(stages().unlockEndingPopupContainer));
        EXPECT_TRUE(desc.enabled());
        EXPECT_EQ(desc.queryKey, c.key);
        EXPECT_EQ(stages().unlockEndingPopupTitle->text, c.title);
    }
    // Opened again for Jun after the loop, to check the finished sentence with the stage name,
    // affection and character filled in.
    stages().EnableUnlockEndingPopup(true, "stage_story_main_031");
    EXPECT_EQ(desc.gameObject().GetComponent<engine::Text>()->text,
              "Finish The Hollow Crown and reach 30 affection with Jun to unlock this ending.");
    Tap(stages().unlockEndingPopupConfirmBtn);
    EXPECT_FALSE(Shown(stages().unlockEndingPopupContainer));
}

TEST_F(StageClaimPopups, TheShownPopupsIconSlotsBecomeSquareAtTheEndOfTheFrame) {
    EXPECT_TRUE(stages().FixClaimPopupIconSlots().empty()) << "no popup shown";
    stages().OnClick_RatingMilestoneRewardBtn(0);
    // Returns one running routine for each popup it resizes: none above with everything closed,
    // one here.
    const auto started = stages().FixClaimPopupIconSlots();
    ASSERT_EQ(started.size(), 1u);
    const float side = stages().claimRatingMilestonePopupRewardIconParent->rect().height;
    // With a height of zero, the comparisons below would prove nothing about the slots being
    // resized.
    ASSERT_GT(side, 0);
    const auto& slots = stages().claimRatingMilestonePopupRewardIconSlotsLayoutElement;
    EXPECT_NE(slots[0]->preferredWidth(), side) << "not before the end of the frame";
    RunFrames(1);
    EXPECT_FALSE(started[0].running());
    for (const auto& slot : slots) {
        EXPECT_EQ(slot->minWidth(), side);
        EXPECT_EQ(slot->preferredWidth(), side);
    }
    // The story popup is not showing, so its slots must not take the size of the milestone
    // popup's.
    for (const auto& slot : stages().claimStoryStageRewardPopupRewardIconSlotsLayoutElement)
        EXPECT_NE(slot->preferredWidth(), side) << "the hidden popup is left alone";
}

TEST_F(StageClaimPopups, TheTextViewReadsTheClaimPopup) {
    FinishedStage("stage_story_main_001", {{"currency_diamonds", 20}, {"item_exps", 2}});
    stages().EnableClaimStoryStageRewardPopup(true, "stage_story_main_001");
    RunFrames(1);
    const auto view = engine::ScreenView::Describe();
    SCOPED_TRACE(view);
    // Each search starts at the previous match, so the lines must appear in this order. It also
    // keeps "  2" from matching the earlier "  20", which lies before the item_exps line.
    std::size_t at = 0;
    for (const char* line : {"-- StageMapPopups --", "  First-clear rewards", "  <currency_diamonds>", "  20",
                             "  <item_exps>", "  2", "] Claim\n", "] Close\n"}) {
        const auto found = view.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found;
    }
}

}  // namespace
}  // namespace stageclaim_test
