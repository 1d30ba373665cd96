// Story and ending nodes of the story map: picture, lock, texts, the first-clear reward and
// affection buttons with their routes, the ending's picture rule, sizes and alignment.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/stages/UIMainStoryStoryStage.h"
#include "game/stages/UIMainStoryStoryStageEnding.h"
#include "tests/game/stages/StageNodeFixture.h"

namespace stagenode_story_test {
namespace {

using engine::Prefs;

// Builds story and ending nodes from the fixture's templates, fills them with Init and reads back
// pictures, tints, texts, buttons and animator states. Node and Ending return once the pictures
// have had time to load; a test that needs the state before that calls Make and Init itself.
// Progress lives in the shared StagesManager, so tests change it there and then refresh the node
// or make a new one. Taps go through simulated input, and the result is read from the popups, the
// manager's containers or the active scene.
class StoryNode : public StageNodeFixture {
protected:
    // Runs half a second after Init, so the picture has loaded or its failure has been logged on
    // return. Every call adds another node in the same default band of the column and leaves the
    // earlier ones there.
    UIMainStoryStoryStage& Node(const std::string& stageID, bool showInfoBar = true) {
        auto& node = Make<UIMainStoryStoryStage>(stages().mainStoryStoryStageObj);
        node.Init(stageID, showInfoBar);
        WaitForPictures();
        return node;
    }
    // The ending template is asked for the plain story component, so the tests handle both kinds
    // of node through one type. The info bar is turned off, which the ending test checks.
    UIMainStoryStoryStage& Ending(const std::string& stageID) {
        auto& node = Make<UIMainStoryStoryStage>(stages().mainStoryStoryStageEndingObj);
        node.Init(stageID, false);
        WaitForPictures();
        return node;
    }
    // An image without a sprite gives an empty name, so a comparison fails with a readable message
    // instead of dereferencing null.
    static std::string SpriteOf(const engine::Image& image) {
        std::shared_ptr<engine::Sprite> sprite = image.sprite;
        return sprite ? sprite->name() : "";
    }
    static bool RewardPlays(UIMainStoryStoryStage& node, const char* state) {
        return node.rewardAnimator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // Null stands for two cases: the popup was never made, or it exists but is hidden. A popup
    // left over from an earlier tap therefore does not count as shown.
    static UIStoryStageBookDetail* ShownDetails() {
        auto* popup = engine::Popups::Find("UIPopupStoryStageBookDetails");
        return popup && popup->IsVisible() ? popup->GetComponent<UIStoryStageBookDetail>() : nullptr;
    }
};

TEST_F(StoryNode, APictureArrivesWithTheLockAndTheTextsComeFromTheStage) {
    // Made without Node, because Node's wait would skip the moment between Init and the picture's
    // arrival.
    auto& waiting = Make<UIMainStoryStoryStage>(stages().mainStoryStoryStageObj);
    waiting.Init("stage_story_main_002", true);
    EXPECT_EQ(waiting.stageImg->color.a, 0.f) << "transparent until the picture arrives";
    EXPECT_FALSE(waiting.openBtn->interactable);
    WaitForPictures();
    EXPECT_EQ(SpriteOf(*waiting.stageImg), "stage_story_main_002_StageImg");
    EXPECT_EQ(waiting.stageImg->color, waiting.lockedColor) << "002 needs chapter 1";
    EXPECT_TRUE(waiting.lockObj->activeSelf());
    // The picture has arrived by now, so it is the lock alone that keeps the button off.
    EXPECT_FALSE(waiting.openBtn->interactable);
    EXPECT_EQ(std::string(waiting.stageName->text), "The Oath");
    EXPECT_EQ(std::string(waiting.stageNum->text), "03") << "the battle before it has number 02";

    auto& open = Node("stage_story_main_001");
    EXPECT_EQ(open.stageImg->color, engine::Color::white());
    EXPECT_FALSE(open.lockObj->activeSelf());
    EXPECT_TRUE(open.openBtn->interactable);
    EXPECT_EQ(std::string(open.stageNum->text), "01");

    // Set before Init, which fills in the number. A stage in this list has its number object
    // switched off, not just its text emptied.
    stages().noNumberStagesID = {"stage_story_main_025"};
    auto& interlude = Node("stage_story_main_025", false);
    EXPECT_FALSE(interlude.stageNum->gameObject().activeSelf());
    EXPECT_FALSE(interlude.infoBar->activeSelf());

    auto& renamed = Make<UIMainStoryStoryStage>(stages().mainStoryStoryStageObj);
    // The override comes before Init to show that Init keeps it and does not put the title data's
    // name over it.
    renamed.OverrideName(true, "Festival Night");
    renamed.Init("stage_story_main_003", true);
    EXPECT_EQ(std::string(renamed.stageName->text), "Festival Night");
    // Passing false turns the override off without touching the stored string, so the refresh
    // falls back to the stage's own name.
    renamed.OverrideName(false, "ignored");
    renamed.RefreshStageName();
    EXPECT_EQ(std::string(renamed.stageName->text), "Lanterns");
    EXPECT_EQ(renamed.overrideNameString, "Festival Night") << "only a true override sets the name";

    // A stage without a picture logs an error and stays transparent; Init does not fail.
    auto& missing = Node("stage_story_main_099");
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Can't get the sprite stage_story_main_099_StageImg!"));
    EXPECT_EQ(missing.stageImg->color.a, 0.f);
}

TEST_F(StoryNode, TheRewardButtonCallsForTheClaimOnlyBetweenFinishAndClaim) {
    auto& node = Node("stage_story_main_001");
    EXPECT_FALSE(node.rewardBtn->interactable);
    EXPECT_FALSE(node.rewardRedDot->activeSelf());
    EXPECT_TRUE(RewardPlays(node, "Idle"));
    EXPECT_EQ(SpriteOf(*node.rewardBtnImg), "StoryMapRewardNotClaimed");

    Finish({"stage_story_main_001"});
    // Finish changes only the manager's record, so the node is told to read it again before its
    // button is checked.
    node.RefreshRewardBtn();
    EXPECT_TRUE(node.rewardBtn->interactable);
    EXPECT_TRUE(node.rewardRedDot->activeSelf());
    EXPECT_TRUE(RewardPlays(node, "StoryMapRewardBtn"));
    EXPECT_NE(Screen().find("Reward Ready!"), std::string::npos) << Screen();
    // The fixture leaves this container inactive, so finding it active shows that the tap opened
    // it.
    ASSERT_TRUE(TapOn(node.rewardBtn));
    EXPECT_TRUE(stages().claimStoryStageRewardPopupContainer->activeSelf());

    // The claim is recorded directly in the manager, without going through the popup; the false
    // argument keeps it from being saved.
    stages().SetStageFirstTimeRewardClaimed("stage_story_main_001", false);
    node.RefreshRewardBtn();
    EXPECT_FALSE(node.rewardBtn->interactable);
    EXPECT_FALSE(node.rewardRedDot->activeSelf());
    EXPECT_TRUE(RewardPlays(node, "Idle"));
    EXPECT_EQ(SpriteOf(*node.rewardBtnImg), "StoryMapRewardClaimed");
    EXPECT_NE(Screen().find("Reward Claimed  (disabled)"), std::string::npos) << Screen();
}

TEST_F(StoryNode, OpeningShowsTheStoryStageDetailsAtTheStagePrice) {
    auto& node = Node("stage_story_main_001");
    ASSERT_TRUE(TapOn(node.openBtn));
    auto* details = ShownDetails();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->stageID, "stage_story_main_001");
    EXPECT_EQ(details->requiredTicketAmount, 5);
    // Opened by the main button, the details leave this title hidden; the affection button on an
    // unfinished stage opens the same popup with it shown.
    EXPECT_FALSE(details->affectionRewardLockedTitle->activeSelf());
    EXPECT_EQ(stages().currentStageBookDetail.get(), details);
}

TEST_F(StoryNode, TheAffectionButtonExplainsALockedRewardOrOpensItsContentAgain) {
    EXPECT_FALSE(Node("stage_story_main_002").affectionBtn->interactable) << "a locked stage";

    auto& unfinished = Node("stage_story_main_001");
    EXPECT_TRUE(unfinished.affectionBtn->interactable);
    EXPECT_FALSE(unfinished.affectionRedDot->activeSelf());
    ASSERT_TRUE(TapOn(unfinished.affectionBtn));
    auto* details = ShownDetails();
    ASSERT_TRUE(details) << "not finished: the details tell the reward is still locked";
    EXPECT_TRUE(details->affectionRewardLockedTitle->activeSelf());
    // The popup is closed and given half a second to go away before other nodes are made and
    // tapped.
    details->GetComponent<engine::UIPopup>()->Hide();
    RunFor(0.5);

    // Stage 002's affection reward is a love battle; claimed or not, it opens again.
    Finish({"stage_story_main_001", "stage_battle_main_normal_001", "stage_story_main_002"});
    // Unclaimed has to come first, since a claim is not taken back between passes. The claim
    // changes only the red dot and the picture: the button stays usable, unlike the first-clear
    // reward button.
    for (bool claimed : {false, true}) {
        SCOPED_TRACE(claimed);
        if (claimed) stages().SetStageAffectionRewardClaimed("stage_story_main_002", false);
        auto& node = Node("stage_story_main_002");
        EXPECT_TRUE(node.affectionBtn->interactable);
        EXPECT_EQ(node.affectionRedDot->activeSelf(), !claimed);
        EXPECT_EQ(SpriteOf(*node.affectionBtnImg), claimed ? "StoryMapAffectionClaimed" : "StoryMapAffectionNotClaimed");
        // Closes the page the previous pass opened, so the check after the tap cannot pass on a
        // leftover state.
        stages().EnableEnterBattlePageContainer(false, {});
        ASSERT_TRUE(TapOn(node.affectionBtn));
        EXPECT_EQ(stages().enterBattleStageID, "stage_battle_affection_001");
        EXPECT_TRUE(stages().enterBattlePageContainer->activeSelf());
    }
}

TEST_F(StoryNode, AnAffectionDialogueEntersTheStorySceneForItsStage) {
    Finish({"stage_story_main_001"});
    // A marker for the test to watch: entering the dialogue removes this key, which tells the wait
    // below that the tap has taken effect.
    Prefs::SetInt("MiddleChapterAdNotPlayed", 1);
    auto& node = Node("stage_story_main_001");
    EXPECT_TRUE(node.affectionRedDot->activeSelf());
    // Tapped directly, because TapOn would run two more frames before the wait for the key begins.
    ASSERT_TRUE(engine::InputSimulator::Tap(node.affectionBtn->gameObject()));
    ASSERT_TRUE(RunUntil([] { return !Prefs::HasKey("MiddleChapterAdNotPlayed"); }, 2));
    EXPECT_EQ(system().bookID, "Offline_AffectionRewardDialogue");
    EXPECT_EQ(system().chapterID, 1);
    EXPECT_EQ(system().storyStageID, "stage_story_main_001");
    EXPECT_FALSE(Prefs::HasKey("MiddleChapterAdNotPlayed"));
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Story"; }, 5));
}

TEST_F(StoryNode, AnEndingUsesItsOnOrOffPictureWhenThePlainOneIsMissing) {
    // The tinted field tells whether the picture is expected in lockedColor or in plain white.
    struct Case {
        const char* stage;
        bool unlocked;
        const char* sprite;
        bool tinted;
    };
    // Stage 031 has no plain picture, so its lock state picks _off or _on and no tint is added.
    // Stage 030 has a plain one, which is used as it is and tinted while locked. The unlocked case
    // stands last because its progress is not undone.
    const Case cases[] = {
        {"stage_story_main_031", false, "stage_story_main_031_StageImg_off", false},
        {"stage_story_main_030", false, "stage_story_main_030_StageImg", true},
        {"stage_story_main_031", true, "stage_story_main_031_StageImg_on", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        if (c.unlocked) {
            // Both parts are set for ending 031: the finished stage and Jun's affection of 30 from
            // chapter 1.
            Finish({"stage_story_main_007"});
            Prefs::SetInt("ch1_affection_jun", 30);
        }
        auto& ending = Ending(c.stage);
        EXPECT_EQ(SpriteOf(*ending.stageImg), c.sprite);
        EXPECT_EQ(ending.stageImg->color, c.tinted ? ending.lockedColor : engine::Color::white());
        EXPECT_EQ(ending.lockObj->activeSelf(), !c.unlocked);
        EXPECT_FALSE(ending.infoBar->activeSelf());
        EXPECT_TRUE(ending.openBtn->interactable) << "a locked ending explains how to unlock it";
        ASSERT_TRUE(TapOn(ending.openBtn));
        if (c.unlocked) {
            ASSERT_TRUE(ShownDetails());
            EXPECT_EQ(ShownDetails()->stageID, c.stage);
        } else {
            EXPECT_TRUE(stages().unlockEndingPopupContainer->activeSelf());
            // Closed again so that the next locked ending has to open it itself.
            stages().unlockEndingPopupContainer->SetActive(false);
        }
        // The next ending is made in the same band, so this one is hidden to keep it out of the
        // way of the tap.
        ending.gameObject().SetActive(false);
    }
}

TEST_F(StoryNode, TheHeightFollowsThePictureWidthAndAlignMovesItsAnchors) {
    auto& node = Node("stage_story_main_001");
    auto& line = engine::Instantiate(*stages().lineObj_new, column_);
    node.lineObject = &line;
    node.SetRatio(4);
    // FixSize works from the picture's width, which is only right once the layout has run.
    engine::Canvas::ForceUpdateCanvases();
    node.FixSize();
    const float width = node.imageOffsetRectTransform->rect().width;
    ASSERT_GT(width, 0.f);
    EXPECT_FLOAT_EQ(node.layoutElement->minHeight(), width / 4);
    EXPECT_FLOAT_EQ(node.layoutElement->preferredHeight(), width / 4);
    // At ratio 4 the line gets a third of the node's height: a width of 1200 gives a node of 300
    // and a line of 100.
    EXPECT_FLOAT_EQ(line.GetComponent<engine::LayoutElement>()->preferredHeight(), width / 12);

    struct Case {
        int alignment;
        engine::Vector2 min, max;
    };
    auto& frame = *node.imageOffsetRectTransform;
    // With an offset of 0.2, alignment 0 sets the minimum to (0, 0) and the right edge to 1 - 0.2
    // = 0.8. Alignment 1 widens to -0.2 and 1.2 and keeps the heights. Alignment 2 starts at 0.2
    // and sets the maximum to (1, 1). Any edge not named keeps its value, and 7, an unknown
    // alignment, moves nothing.
    for (const Case& c : {Case{0, {0, 0}, {0.8f, 0.7f}}, Case{1, {-0.2f, 0.3f}, {1.2f, 0.7f}},
                          Case{2, {0.2f, 0.3f}, {1, 1}}, Case{7, {0.1f, 0.3f}, {0.6f, 0.7f}}}) {
        SCOPED_TRACE(c.alignment);
        // Put back on every pass, because Align leaves some anchors as they were and the last
        // case's result would show through.
        frame.SetAnchors({0.1f, 0.3f}, {0.6f, 0.7f});
        node.Align(c.alignment, 0.2f);
        EXPECT_FLOAT_EQ(frame.anchorMin().x, c.min.x);
        EXPECT_FLOAT_EQ(frame.anchorMin().y, c.min.y);
        EXPECT_FLOAT_EQ(frame.anchorMax().x, c.max.x);
        EXPECT_FLOAT_EQ(frame.anchorMax().y, c.max.y);
    }
    // Both horizontal anchors take the same value, which pins the lock to a point a quarter of the
    // way across.
    node.SetLockHorizontalPosition(0.25f);
    EXPECT_FLOAT_EQ(engine::RectTransformOf(*node.lockObj)->anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(engine::RectTransformOf(*node.lockObj)->anchorMax().x, 0.25f);
}

}  // namespace
}  // namespace stagenode_story_test
