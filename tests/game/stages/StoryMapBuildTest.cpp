// The story map rebuilt from the game's zones: which nodes, lines and spacers it makes in which
// order, how it closes, its header and milestone bar, the scroll target, and the zone it falls
// back to when it is opened without a usable zone.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/media/animation/Animator.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "tests/game/stages/StageMapFixture.h"

namespace stagemap_test {
namespace {

using engine::LogLevel;
using engine::Prefs;

// Finishes stages and sets saved keys, opens the story map for a zone, then reads the result back
// from the stage screens: the column as a string, the node lists, the header, the milestone bar
// and the scroll target. In the column string S, B, E and Q are story, battle, ending and quest
// nodes, L is a line, l an invisible one, _80 and _350 are gaps of that height, N is the next-zone
// node and R the restart node. Progress must be in place before the map is opened, because opening
// builds the column. Checks on scroll positions and node sizes also need frames to run afterwards.
class StoryMapBuild : public StageMapFixture {
protected:
    // The last argument asks for the top of the map; false leaves the scroll to follow the target.
    // Type 0 is the main story, type 1 a quest zone.
    static void Open(const std::string& zone, int type = 0) { stages().EnableStoryMap(true, zone, type, false); }
    static std::string HeaderTitle() { return stages().storyMapZoneInfoNameText->text; }
    static float HeaderHeight() { return stages().storyMapZoneInfoImgLayoutElement->preferredHeight(); }
    static int HeaderPadding() { return stages().storyMapZoneInfoParentLayoutGrp->padding.get().left; }
    // Affection enough for every ending of the sample ("affection_<name>_30", "affection_all_20").
    static void UnlockEndings() {
        // Thirty for each of the three names meets the _30 conditions and affection_all_20 as
        // well.
        for (const char* name : {"ronin", "jun", "aizen"}) Prefs::SetInt(std::string("ch1_affection_") + name, 30);
    }
};

TEST_F(StoryMapBuild, AFreshStartOpensTheFirstMainZoneWithBothWarnings) {
    // An empty zone id and type -1 each count as missing, so each gets its own warning and
    // default. Values that are given but unusable take another path, with a single different
    // warning.
    stages().EnableStoryMap(true, {}, -1, false);
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "Missing zone id when opening Story Map! Open zone_main_001 as default"));
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "Missing zone type when opening Story Map! Open main story as default"));
    EXPECT_EQ(stages().currentZoneID, "zone_main_001");
    EXPECT_EQ(stages().currentZoneType, 0);
    EXPECT_TRUE(Shows(stages().storyMapContainer));
    EXPECT_EQ(Column(), "S _350") << "only chapter 1 is open: no line below it, the next zone is still shut";
    EXPECT_EQ(StoryNodeIds(), std::vector<std::string>{"stage_story_main_001"});
    EXPECT_EQ(stages().scrollTargetStageID, "stage_story_main_001");
    EXPECT_EQ(HeaderTitle(), "Main story");
    EXPECT_EQ(stages().storyMapZoneInfoStagesText->text.get(), "Season 1");
    // Height and padding depend on the kind of zone: a main zone gets 200 and -100, a quest zone
    // 126 and -90.
    EXPECT_EQ(HeaderHeight(), 200);
    EXPECT_EQ(HeaderPadding(), -100);
    EXPECT_EQ(stages().storyMapZoneNameImg->sprite->name(), "zone_main_001_name");
    EXPECT_EQ(home().BackStackSize(), 1u);
}

TEST_F(StoryMapBuild, NodesFollowTheArrangementAndTheClosingNodeFollowsProgress) {
    struct Case {
        const char* what;
        std::vector<std::string> finished;
        bool endings;
        const char* zone;
        const char* column;
    };
    // In the first case chapters 1 and 2 are finished, which gives S L B S: chapter 1, the open
    // battle between them, chapter 2. The locked stages after that get no node, unlike in a quest
    // zone, and a gap of 350 closes the column.
    const std::vector<Case> cases = {
        {"three stages open, the rest locked", {"stage_story_main_001", "stage_story_main_002"}, false,
         "zone_main_001", "S L B S _350"},
        {"the whole first zone: a line, an 80 gap and the next-zone node",
         {"stage_story_main_001", "stage_battle_main_normal_001", "stage_story_main_002", "stage_battle_main_normal_002",
          "stage_story_main_003", "stage_story_main_004", "stage_battle_main_normal_003"},
         false, "zone_main_001", "S L B S L B S L S B L _80 N"},
        {"last zone with its endings shut: chapter 7 closes the column",
         {"stage_battle_main_normal_003", "stage_story_main_005", "stage_battle_main_normal_004", "stage_story_main_006",
          "stage_story_main_025", "stage_story_main_007"},
         false, "zone_main_002", "S L B S L S L S B _350"},
        {"last zone, endings open, the last one not finished: the ending sits under an invisible line",
         {"stage_battle_main_normal_003", "stage_story_main_005", "stage_battle_main_normal_004", "stage_story_main_006",
          "stage_story_main_025", "stage_story_main_007"},
         true, "zone_main_002", "S L B S L S L S L B E L E L E L l E _350"},
        {"last zone with its last stage finished: line, 80 gap and the restart node",
         {"stage_battle_main_normal_003", "stage_story_main_005", "stage_battle_main_normal_004", "stage_story_main_006",
          "stage_story_main_025", "stage_story_main_007", "stage_battle_main_normal_005", "stage_story_main_033"},
         true, "zone_main_002", "S L B S L S L S L B E L E L E L l E L _80 R"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One fixture serves the whole table, so saves and keys are wiped for each case; otherwise
        // finished stages or affection from the case before could open nodes that this one expects
        // shut.
        stages().stagesSave = {};
        Prefs::DeleteAll();
        Finish(c.finished);
        if (c.endings) UnlockEndings();
        Open(c.zone);
        // Nodes get their size after the build, so the height checks that follow the loop depend
        // on this frame.
        RunFrames(1);
        EXPECT_EQ(Column(), c.column);
    }
    // From here on the checks read the map left by the last case, with the endings open and the
    // last stage finished.
    const auto ids = StoryNodeIds();
    EXPECT_EQ(ids.back(), "stage_story_main_033") << "the last ending stays last in the node list";
    // The line belongs to the node below it: the column ends in "l E L _80 R", so the last story
    // node owns the l.
    auto* hiddenLine = stages().mainStoryStoryStageList.back()->lineObject.get();
    ASSERT_NE(hiddenLine, nullptr);
    // The gap made 70 high is sized again with the node, a third of its height, its image off.
    EXPECT_FALSE(hiddenLine->GetComponent<engine::Image>()->enabled());
    const float nodeHeight = stages().mainStoryStoryStageList.back()->layoutElement->preferredHeight();
    EXPECT_GT(nodeHeight, 0);
    EXPECT_FLOAT_EQ(hiddenLine->GetComponent<engine::LayoutElement>()->preferredHeight(), nodeHeight / 3);
    // With the last stage finished the restart node is the scroll target, and the tracked progress
    // component has to sit on that same node.
    EXPECT_EQ(stages().currentRestartProgress.get(), stages().scrollTargetStageRT->GetComponent<UIRestartProgress>());
}

TEST_F(StoryMapBuild, AnOpenNextZoneIsAlwaysTheTargetAndReturnToTopOpensAtTheTop) {
    Finish({"stage_story_main_001", "stage_battle_main_normal_001", "stage_story_main_002", "stage_battle_main_normal_002",
            "stage_story_main_003", "stage_story_main_004", "stage_battle_main_normal_003"});
    // Chapter 4 has a node in this zone, so the search by chapter finds a match that the next zone
    // must overrule.
    Prefs::SetInt("Offline1_ChapterIndex", 4);
    Open("zone_main_001");
    EXPECT_EQ(stages().scrollTargetStageRT.get(), stages().currentNextZone->GetComponent<engine::RectTransform>())
        << "chapter 4 matched first, the next zone still wins";
    // Transform and id part here: the scroll follows the transform, now the next-zone node, while
    // the id still names chapter 4. Neither can be derived from the other.
    EXPECT_EQ(stages().scrollTargetStageID, "stage_story_main_004") << "the stage id recorded stays";
    RunFrames(4);
    // The normalized position is 1 at the top and 0 at the bottom, so it falls as the offset grows
    // from 0.
    EXPECT_LT(MapScroll(), 0.5f) << "scrolled down to the next-zone node";
    EXPECT_GT(MapOffset(), 0.f);

    // Progress and chapter are unchanged and only the last argument differs, so a target still
    // exists but must not be scrolled to.
    stages().EnableStoryMap(true, "zone_main_001", 0, true);
    RunFrames(4);
    EXPECT_NEAR(MapOffset(), 0.f, 0.01f);
}

// The next chapter is found by its chapter number: with battles between the chapters, a map
// position would point at the wrong node (here chapter 2 at position 3).
TEST_F(StoryMapBuild, TheTargetIsTheNextChaptersNodeWhateverItsPosition) {
    Finish({"stage_story_main_001", "stage_battle_main_normal_001", "stage_story_main_002", "stage_battle_main_normal_002"});
    // Chapter 3 is the next one and stands at position 5 (S B S B S); chapters 2 and 1 are already
    // finished and must be found just the same.
    for (const auto& [chapter, expected] : std::vector<std::pair<int, std::string>>{
             {3, "stage_story_main_003"}, {2, "stage_story_main_002"}, {1, "stage_story_main_001"}}) {
        SCOPED_TRACE(chapter);
        Prefs::SetInt("Offline1_ChapterIndex", chapter);
        Open("zone_main_001");
        EXPECT_EQ(stages().scrollTargetStageID, expected);
        // The recorded id could be right while the scroll goes elsewhere, so the node behind the
        // transform is asked for its own id too.
        auto* node = stages().scrollTargetStageRT->GetComponent<UIMainStoryStoryStage>();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->stageID(), expected);
    }
    // A new battle after the chapter takes the target from it.
    stages().stagesSave.finishedStages.pop_back();
    // Removing the last finished entry makes battle 002 new again. The loop left the index at 1,
    // so it is set back to 3 to show the battle winning over a chapter that would otherwise match.
    Prefs::SetInt("Offline1_ChapterIndex", 3);
    Open("zone_main_001");
    EXPECT_EQ(stages().scrollTargetStageID, "stage_battle_main_normal_002");
    EXPECT_EQ(stages().scrollTargetStageRT->GetComponent<UIMainStoryBattleStage>()->easyStageID(),
              "stage_battle_main_normal_002");
}

// The sparkle marks the target's node, found by its stage id: a new or started story node, or the
// normal half of a new battle pair. "Offline1_Watching_Chapter" takes the main-story number.
TEST_F(StoryMapBuild, TheNewUnlockSparkleMarksTheTargetsNode) {
    // This is the order in which the cases finish stages, not the map's order, where battle 001
    // stands between chapters 1 and 2. Taking the first 2 therefore finishes both chapters and
    // leaves that battle new.
    const std::vector<std::string> zone1 = {"stage_story_main_001", "stage_story_main_002", "stage_battle_main_normal_001",
                                            "stage_battle_main_normal_002", "stage_story_main_003", "stage_story_main_004",
                                            "stage_battle_main_normal_003"};
    struct Case {
        const char* what;
        std::size_t finished;  // the first stages of zone 1 done
        int chapterIndex;
        const char* watching;  // a chapter started and not finished, or none
        const char* sparkle;   // the stage whose node sparkles, or none
    };
    // In the two replay cases the target is stage_story_main_002, already finished. Its main-story
    // number is 03, so the key ending in Chapter3 makes it sparkle and the one ending in Chapter2
    // does not.
    const Case cases[] = {
        {"a fresh start: chapter 1 is new", 0, 1, nullptr, "stage_story_main_001"},
        {"the next chapter, new", 1, 2, nullptr, "stage_story_main_002"},
        {"a new battle after the chapter takes the target", 2, 3, nullptr, "stage_battle_main_normal_001"},
        {"a finished chapter without its watching key", 4, 2, "Offline1_Watching_Chapter2", ""},
        {"a finished chapter being replayed (its number is 03)", 4, 2, "Offline1_Watching_Chapter3", "stage_story_main_002"},
        {"the open next zone is the target, the chapter still sparkles", 7, 2, "Offline1_Watching_Chapter3",
         "stage_story_main_002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stages().stagesSave = {};
        Prefs::DeleteAll();
        // A count of 4 takes both chapters and both battles from the front of the list; 0 gives an
        // empty list, the fresh start.
        Finish({zone1.begin(), zone1.begin() + static_cast<std::ptrdiff_t>(c.finished)}, 2);
        Prefs::SetInt("Offline1_ChapterIndex", c.chapterIndex);
        if (c.watching) Prefs::SetInt(c.watching, 1);
        Open("zone_main_001");
        // Sparkles are gathered from the whole map instead of being looked up at the target, so an
        // extra one fails the case just as a missing or misplaced one does.
        std::vector<std::string> sparkling;
        for (const auto& node : stages().mainStoryStoryStageList)
            if (node->newUnlockedBling->activeSelf()) sparkling.push_back(node->stageID());
        for (const auto& pair : stages().mainStoryBattleStageList) {
            if (pair->easyNewUnlockedBling->activeSelf()) sparkling.push_back(pair->easyStageID());
            EXPECT_FALSE(pair->hardNewUnlockedBling->activeSelf());
        }
        // A blank name means that no node may sparkle, so it becomes an empty list and not a list
        // holding one blank id.
        EXPECT_EQ(sparkling, *c.sparkle ? std::vector<std::string>{c.sparkle} : std::vector<std::string>{});
    }
    // In the last case the scroll goes to the next-zone node while the sparkle stays on chapter 2,
    // so the two must be chosen separately.
    EXPECT_EQ(stages().scrollTargetStageRT->GetComponent<UINextZone>(), stages().currentNextZone.get());
}

TEST_F(StoryMapBuild, AQuestZoneListsEveryRowAndOpensAtTheTop) {
    Open("zone_universalmaterial", 1);
    RunFrames(3);
    EXPECT_EQ(Column(), "Q Q") << "locked quests get a row too";
    EXPECT_EQ(stages().questStageList.size(), 2u);
    EXPECT_EQ(stages().questStageList[1]->stageID(), "stage_battle_universalmaterial_002");
    const auto& column = *stages().storyMapStagesParentVerticalLG;
    EXPECT_EQ(column.padding.get().left, 50);
    EXPECT_EQ(column.padding.get().right, 50);
    EXPECT_EQ(column.spacing.get(), 30.f);
    // The same header serves both kinds of zone, so the parts of a main zone (bar, season text,
    // name picture) have to be switched off here.
    EXPECT_FALSE(Shows(stages().ratingMilestoneRewardBar));
    EXPECT_FALSE(stages().storyMapZoneInfoStagesText->gameObject().activeSelf());
    EXPECT_FALSE(stages().storyMapZoneNameImg->gameObject().activeSelf());
    EXPECT_EQ(HeaderHeight(), 126);
    EXPECT_EQ(HeaderPadding(), -90);
    // A quest zone sets no target, which is why it opens at the top although the call did not ask
    // for that.
    EXPECT_EQ(stages().scrollTargetStageRT.get(), nullptr);
    EXPECT_NEAR(MapOffset(), 0.f, 0.01f);
}

TEST_F(StoryMapBuild, ABookIdOrAnUnknownTypeOpensTheMainZoneOfTheNextChapter) {
    // The home start-book button passes the book id with type 2.
    stages().EnableStoryMap(true, "Offline1", 2, false);
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "No story map for zone Offline1 of type 2! Open zone_main_001 as main story"));
    EXPECT_EQ(stages().currentZoneID, "zone_main_001");
    EXPECT_EQ(stages().currentZoneType, 0);
    // Nothing is finished yet, so the next chapter is 1 and the fallback lands in the first zone.
    EXPECT_EQ(Column(), "S _350");

    Finish({"stage_story_main_001", "stage_battle_main_normal_001", "stage_story_main_002", "stage_battle_main_normal_002",
            "stage_story_main_003", "stage_story_main_004", "stage_battle_main_normal_003"});
    // Chapter 5 is the first node of zone_main_002, so the same call with the same book id now
    // opens that zone.
    Prefs::SetInt("Offline1_ChapterIndex", 5);
    stages().EnableStoryMap(true, "Offline1", 2, false);
    EXPECT_EQ(stages().currentZoneID, "zone_main_002");
    EXPECT_EQ(StoryNodeIds().front(), "stage_story_main_005");

    // The chapter index is still 5, so the zone named in the call is dropped altogether, not kept
    // with its type corrected.
    stages().EnableStoryMap(true, "zone_main_001", 7, false);
    EXPECT_EQ(stages().currentZoneID, "zone_main_002") << "a known zone with an unknown type falls back as well";
    EXPECT_EQ(stages().currentZoneType, 0);
}

TEST_F(StoryMapBuild, TheMilestoneBarShowsEachRowsStarsAndState) {
    Finish({"stage_story_main_001", "stage_battle_main_normal_001", "stage_story_main_002", "stage_battle_main_normal_002"});
    // Row 0 is claimed before the map opens, so the bar is built with the claim in place. The
    // three rows then show one state each: claimed, reached but unclaimed, and not reached.
    stages().SetRatingMilestoneClaimed(0, false);
    Open("zone_main_001");
    auto& s = stages();
    ASSERT_TRUE(Shows(s.ratingMilestoneRewardBar));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.ratingMilestoneRewardAmount[i]->text.get(), std::to_string(3 * (i + 1)));
    EXPECT_EQ(s.ratingMilestoneRewardImg[0]->sprite.get(), s.ratingMilestoneRewardOnSprite) << "6 stars reach 3";
    EXPECT_FALSE(s.ratingMilestoneRewardNewUnlockRedDot[0]->activeSelf()) << "claimed";
    EXPECT_FALSE(s.ratingMilestoneRewardNewUnlockAnimator[0]->gameObject().activeSelf());
    // Six stars meet a mark of exactly 6: reaching the mark is enough, it need not be passed.
    EXPECT_EQ(s.ratingMilestoneRewardImg[1]->sprite.get(), s.ratingMilestoneRewardOnSprite);
    EXPECT_TRUE(s.ratingMilestoneRewardNewUnlockRedDot[1]->activeSelf()) << "reached, not claimed";
    EXPECT_TRUE(s.ratingMilestoneRewardNewUnlockAnimator[1]->gameObject().activeSelf());
    EXPECT_EQ(s.ratingMilestoneRewardImg[2]->sprite.get(), s.ratingMilestoneRewardOffSprite);
    EXPECT_FALSE(s.ratingMilestoneRewardNewUnlockRedDot[2]->activeSelf());
    // Slider i covers the stretch from mark i to mark i + 1, so the first runs from 3 to 6 and the
    // second from 6 to 9. With 6 stars the second stands at its minimum.
    EXPECT_EQ(s.ratingMilestoneRewardSliders[0]->minValue(), 3);
    EXPECT_EQ(s.ratingMilestoneRewardSliders[0]->maxValue(), 6);
    EXPECT_EQ(s.ratingMilestoneRewardSliders[1]->minValue(), 6);
    EXPECT_EQ(s.ratingMilestoneRewardSliders[1]->maxValue(), 9);
    EXPECT_EQ(s.ratingMilestoneRewardSliders[1]->value(), 6);

    // A main zone without battles has no bar.
    for (auto& zone : PlayFabTitleDataManager::instance->stageMapArrangementSO->stageMapArrangementList)
        if (zone.zone == "zone_main_001") zone.stageID = {"stage_story_main_001", "stage_story_main_002"};
    // The arrangement was edited in place and is read while the map is built, so the bar reacts
    // only once the map is opened again.
    Open("zone_main_001");
    EXPECT_FALSE(Shows(s.ratingMilestoneRewardBar));
}

TEST_F(StoryMapBuild, TheBackgroundFadesInOrTheMissingOneIsLogged) {
    Open("zone_main_001");
    EXPECT_EQ(stages().storyMapBG->color, (engine::Color{0, 0, 0, 1}));
    // The sprite arrives some time after opening, so it is waited for up to a limit, and only then
    // is the fade given time to end at full white.
    ASSERT_TRUE(RunUntil([] { return stages().storyMapBG->sprite.get() != nullptr; }, 2));
    RunFor(0.35);
    EXPECT_EQ(stages().storyMapBG->color, (engine::Color{1, 1, 1, 1}));

    for (auto& zone : PlayFabTitleDataManager::instance->stageMapArrangementSO->stageMapArrangementList)
        if (zone.zone == "zone_universalmaterial") zone.zone = "zone_noart";
    // Renaming the quest zone keeps its stages, so it still opens, but leaves no picture under the
    // name zone_noart_mapBG.
    Open("zone_noart", 1);
    ASSERT_TRUE(RunUntil([this] { return logs().Contains(LogLevel::Error, "Can't Get The sprite zone_noart_mapBG!"); }, 2));
    // The first zone's picture was showing at full white, so both colour and sprite must be reset
    // or it would stay behind the new zone.
    EXPECT_EQ(stages().storyMapBG->color, (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(stages().storyMapBG->sprite.get(), nullptr);
}

}  // namespace
}  // namespace stagemap_test
