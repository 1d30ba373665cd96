// The battle pair of a main battle and the quest row: halves and their anchors, the line point,
// stars, locks and the enter-battle routes.
#include <gtest/gtest.h>

#include "game/home/RewardItemIcon.h"
#include "game/stages/UIMainStoryBattleStage.h"
#include "game/stages/UIQuestStage.h"
#include "tests/game/stages/StageNodeFixture.h"

namespace stagenode_battle_test {
namespace {

// Builds battle pairs and quest rows from the StagesManager's templates and checks how they
// reflect the player's progress. Each test sets the finished stages and stars first, then creates
// a node, whose Init fills in texts, locks and buttons for that stage id. Taps on the open buttons
// are followed into the StagesManager, where the chosen stage id shows which battle was entered.
class BattleNode : public StageNodeFixture {
protected:
    // Init runs at once, so finished stages and stars have to be set before this call. The tests
    // create a new pair for changed progress instead of updating an old one.
    UIMainStoryBattleStage& Pair(const std::string& stageID) {
        auto& pair = Make<UIMainStoryBattleStage>(stages().mainStoryBattleStageObj);
        pair.Init(stageID);
        return pair;
    }
    UIQuestStage& Row(const std::string& stageID) {
        auto& row = Make<UIQuestStage>(stages().questStageObj);
        row.Init(stageID);
        return row;
    }
};

TEST_F(BattleNode, TheHardHalfAppearsBesideTheNormalOneAtThreeStars) {
    struct Case {
        int stars;
        bool hard;
        float easyX, hardX, linePoint;
        const char* easyRating;
    };
    // With both story stages finished the normal half is open in both cases, so only the stars
    // make the difference.
    Finish({"stage_story_main_001", "stage_story_main_002"});
    // At 2 stars the normal half stands alone in the middle at 0.5. At 3 stars the halves move to
    // 0.41 and 0.59, each 0.09 from the middle, and the line point drops from 1.018 to 0.948. The
    // hardX of 0 in the first case is not compared.
    for (const Case& c : {Case{2, false, 0.5f, 0.f, 1.018f, "★★☆"}, Case{3, true, 0.41f, 0.59f, 0.948f, "★★★"}}) {
        SCOPED_TRACE(c.stars);
        stages().FinishBattleStage("stage_battle_main_normal_001", c.stars);
        auto& pair = Pair("stage_battle_main_normal_001");
        EXPECT_EQ(pair.easyStageID(), "stage_battle_main_normal_001");
        // The hard id is filled in even while that half is hidden.
        EXPECT_EQ(pair.hardStageID, "stage_battle_main_hard_001");
        EXPECT_EQ(std::string(pair.stageNum->text), "02");
        EXPECT_EQ(std::string(pair.easyDifficultyText->text), "Normal");
        EXPECT_TRUE(pair.easyOpenBtn->interactable);
        EXPECT_FALSE(pair.easyLockObj->activeSelf());
        EXPECT_EQ(pair.hardRootRectTransform->gameObject().activeSelf(), c.hard);
        EXPECT_EQ(pair.hardOpenBtn->interactable, c.hard);
        // Equal minimum and maximum anchors pin the half to one horizontal point, so it moves
        // without being stretched.
        EXPECT_FLOAT_EQ(pair.easyRootRectTransform->anchorMin().x, c.easyX);
        EXPECT_FLOAT_EQ(pair.easyRootRectTransform->anchorMax().x, c.easyX);
        if (c.hard) {
            EXPECT_FLOAT_EQ(pair.hardRootRectTransform->anchorMin().x, c.hardX);
            EXPECT_FLOAT_EQ(pair.hardRootRectTransform->anchorMax().x, c.hardX);
            // Sharing the vertical anchors keeps the two halves level with each other.
            EXPECT_EQ(pair.hardRootRectTransform->anchorMin().y, pair.easyRootRectTransform->anchorMin().y);
            EXPECT_EQ(pair.hardRootRectTransform->anchorMax().y, pair.easyRootRectTransform->anchorMax().y);
        }
        EXPECT_FLOAT_EQ(pair.linePointIn->anchorMin().y, c.linePoint);
        EXPECT_FLOAT_EQ(pair.linePointIn->anchorMax().y, c.linePoint);
        EXPECT_EQ(std::string(pair.easyRatingText->text), c.easyRating);
        EXPECT_EQ(std::string(pair.hardRatingText->text), "☆☆☆");
        std::shared_ptr<engine::Sprite> third = pair.easyRatingImg[2]->sprite;
        // The third star is the one that differs: off at 2 stars, on at 3.
        EXPECT_EQ(third, c.stars == 3 ? pair.ratingOnSprite : pair.ratingOffSprite);
        // Leaves only the next case's pair active.
        pair.gameObject().SetActive(false);
    }
}

TEST_F(BattleNode, EachHalfOpensTheEnterBattlePageOfItsOwnStage) {
    Finish({"stage_story_main_001", "stage_story_main_002"});
    stages().FinishBattleStage("stage_battle_main_normal_001", 3);
    // Made from the hard id, the pair still puts the normal stage in its easy half, so either id
    // leads to the same two battles.
    auto& pair = Pair("stage_battle_main_hard_001");
    EXPECT_EQ(pair.easyStageID(), "stage_battle_main_normal_001") << "a hard id names its normal twin";
    ASSERT_TRUE(TapOn(pair.hardOpenBtn));
    EXPECT_EQ(stages().enterBattleStageID, "stage_battle_main_hard_001");
    // Tapped second, so the normal id has to replace the hard one that the first tap left behind.
    ASSERT_TRUE(TapOn(pair.easyOpenBtn));
    EXPECT_EQ(stages().enterBattleStageID, "stage_battle_main_normal_001");
    EXPECT_TRUE(stages().enterBattlePageContainer->activeSelf());

    // Nothing leading to this battle was finished, so its normal half is locked, tinted with the
    // pair's own locked colour and cannot be pressed.
    auto& locked = Pair("stage_battle_main_normal_003");
    EXPECT_TRUE(locked.easyLockObj->activeSelf());
    EXPECT_EQ(locked.easyImg->color, locked.lockedColor);
    EXPECT_FALSE(locked.easyOpenBtn->interactable);
}

TEST_F(BattleNode, ABattleIdWithoutDifficultyLeavesThePairEmptyAndUnbound) {
    // The id lacks the normal or hard part, so there is no telling which half it belongs to.
    auto& pair = Pair("stage_battle_main_001");
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Battle stage stage_battle_main_001 does not contains difficulty in ID"));
    EXPECT_EQ(pair.easyStageID(), "");
    // Without handlers neither button can open the enter-battle page with an empty id.
    EXPECT_FALSE(pair.easyOpenBtn->onClick.HasSubscribers());
    EXPECT_FALSE(pair.hardOpenBtn->onClick.HasSubscribers());
}

TEST_F(BattleNode, AQuestRowShowsItsBattleAndOpensOnlyWhenUnlocked) {
    // No progress has been made yet, so the row shows its name, level and energy cost but stays
    // locked.
    auto& locked = Row("stage_battle_universalmaterial_001");
    EXPECT_EQ(std::string(locked.stageNameText->text), "Prism Caverns I");
    EXPECT_EQ(std::string(locked.stageLevelNumText->text), "6");
    EXPECT_EQ(std::string(locked.stageEnergyText->text), "10");
    EXPECT_TRUE(locked.lockObj->activeSelf());
    EXPECT_TRUE(locked.lockMaskObj->activeSelf());
    EXPECT_FALSE(locked.openBtn->interactable);
    // A locked row is not just greyed out: its button has no handler either.
    EXPECT_FALSE(locked.openBtn->onClick.HasSubscribers());
    auto icons = locked.rewardItemIconParent->gameObject().GetComponentsInChildren<RewardItemIcon>();
    ASSERT_EQ(icons.size(), 1u) << "the first repeat reward";
    EXPECT_EQ(std::string(icons[0]->amountText->text), "1");
    // Puts the locked row away before another is made for the same stage.
    locked.gameObject().SetActive(false);

    // Finishing this story stage, together with a one-star clear of the quest battle itself, sets
    // up the unlocked row.
    Finish({"stage_story_main_007"});
    stages().FinishBattleStage("stage_battle_universalmaterial_001", 1);
    auto& open = Row("stage_battle_universalmaterial_001");
    EXPECT_FALSE(open.lockObj->activeSelf());
    EXPECT_FALSE(open.lockMaskObj->activeSelf());
    // One star is enough for the row to be open; the other two are drawn empty.
    EXPECT_EQ(std::string(open.ratingText->text), "★☆☆");
    ASSERT_TRUE(TapOn(open.openBtn));
    EXPECT_EQ(stages().enterBattleStageID, "stage_battle_universalmaterial_001");
}

}  // namespace
}  // namespace stagenode_battle_test
