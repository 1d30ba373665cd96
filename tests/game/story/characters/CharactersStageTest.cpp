// Characters on stage: the lookup, the screen-shape bands and positions, the expressions and
// their keys, and every move on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/story/characters/CharactersFixture.h"

namespace story_test {
namespace {

using engine::Prefs;
using engine::Vector3;

// Drives the character handler through its tasks on a story that has already started, so book
// Offline1 and chapter 1 are set and the preference keys can be predicted. A test gets a character
// by name, or makes it ready off stage, starts a task and steps the virtual clock until the task
// ends; a task that waits makes no progress unless frames are run. The handler is one shared
// instance, and its onSceneCharacter decides whether a later entry must first send somebody off or
// only change an expression. The table of moves reuses this set-up, so each of its cases boots a
// story of its own.
class CharactersStage : public CharactersFixture {
protected:
    void SetUp() override {
        CharactersFixture::SetUp();
        // A failed ASSERT in here returns only from the helper, but googletest then skips the test
        // body, so no test runs on a half-booted story.
        BootOnStage();
    }
};

TEST_F(CharactersStage, ScreenShapeBandsFollowTheTableWithItsGaps) {
    struct Case {
        int w, h, band;
    };
    // The band follows height divided by width, not the pixel size: 1080 x 1920 and 720 x 1280 are
    // both 1.78 and give band 2. The last three cases fall outside the bands or between them and
    // give 0: 4:3 is 1.33, 2310/1080 is 2.139 (between bands 5 and 6) and 2200/1080 is 2.037
    // (between 3 and 4).
    for (const Case& c : std::vector<Case>{{1200, 1920, 1}, {1080, 1920, 2}, {720, 1280, 2}, {1080, 2160, 3},
                                          {1080, 2220, 4}, {1080, 2280, 5}, {1080, 2340, 6}, {1080, 2400, 6},
                                          {1080, 2520, 6}, {1536, 2048, 0}, {1080, 2310, 0}, {1080, 2200, 0}})
        EXPECT_EQ(CharactersHandler::ScreenShapeBand(c.w, c.h), c.band) << c.w << " x " << c.h;
}

TEST_F(CharactersStage, PositionsComeFromTheAnchorsAndTheBandOfTheScreenNow) {
    auto& stage = chars();
    // Labels match in any letter case. The outer and middle labels read the scene's anchors, while
    // left and right index their own arrays by band; the fixture's 1080 x 1920 is band 2, hence
    // [2] below.
    EXPECT_EQ(stage.GetPosition("Outer-Left"), stage.m_positions[0]->position());
    EXPECT_EQ(stage.GetPosition("MIDDLE"), stage.m_positions[2]->position());
    EXPECT_EQ(stage.GetPosition("outer-right"), stage.m_positions[4]->position());
    EXPECT_EQ(stage.GetPosition("left"), stage.m_positionsXLV3s[2]);
    EXPECT_EQ(stage.GetPosition("right"), stage.m_positionsXRV3s[2]);
    // 1080 x 2310 lies in a gap of the table, so the band becomes 0 and entry 0 is used. The
    // handler is not booted again, so a band cached at start-up would fail here.
    engine::Screen::SetResolution(1080, 2310);
    EXPECT_EQ(stage.GetPosition("right"), stage.m_positionsXRV3s[0]) << "read again at every call";
    EXPECT_EQ(stage.GetNPCEyeEffectPosition(), stage.m_positionsXRV3s[0]);
    // An unknown label is no failure for the caller: it gets the origin, and the log holds the
    // error.
    EXPECT_EQ(stage.GetPosition("center"), (Vector3{0, 0, 0}));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Unrecognized position label."));
}

TEST_F(CharactersStage, LookupTakesTheRegisteredRecordThenTheRunTimeListThenTheBuiltInResource) {
    auto& stage = chars();
    stage.Register("Book2", "Mara");    // registered, its content does not load: the stand-by skeleton
    stage.Register("Book2", "Player");  // the player's stand-by
    stage.Register("Book2", "../Jun");  // refused before it becomes a content key
    // The refused name takes no place in the list. The order matters, because Mara's key at index
    // 0 pairs with m_loadedAssets[0] below.
    EXPECT_EQ(stage.m_keys, (std::vector<std::string>{"Mara", "Player"}));

    Character* mara = Get("Mara");
    // Compared by address: the lookup must hand out the registered record itself, not a copy of
    // it.
    EXPECT_EQ(mara, &stage.m_loadedAssets[0]);
    EXPECT_EQ(mara->asset, stage.m_tempCharSkeleton);
    EXPECT_EQ(Get("Player")->asset, stage.m_tempPlayerSkeleton);

    // Jun counts as unregistered, since the only attempt above was refused, so this lookup falls
    // through to the built-in resource and logs the warning checked below.
    Character* jun = Get("Jun");
    ASSERT_TRUE(jun->skeletonData());
    EXPECT_TRUE(jun->skeletonData()->FindSlotIndex("VornEar") >= 0) << "the built-in resource";
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, " Character ResourceLoad : Offline1/Jun/CharacterSpineData_Jun"));
    EXPECT_EQ(Get("Jun"), jun) << "found in the run-time list the second time";

    Character* nobody = Get("Nobody");
    EXPECT_FALSE(nobody->asset) << "neither registered nor built in";
    // Even a name that leads to nothing gets a record, so the second lookup finds the first one's.
    // The count further down is 1 for this reason, although the name was asked for twice.
    EXPECT_EQ(Get("Nobody"), nobody);
    Character* sneaky = Get("../Player");
    EXPECT_FALSE(sneaky->asset) << "a name with a path in it never reaches the resources";
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Character name refused: ../Player"));
    EXPECT_EQ(std::count_if(stage._characterList.begin(), stage._characterList.end(),
                            [](const Character& c) { return c.name == "Nobody"; }),
              1) << "one record per distinct name";
    EXPECT_TRUE(logs().Contains("Get(characterName) : Nobody"));
}

TEST_F(CharactersStage, TheCastsSkeletonsCarryTheExpressionsOutfitsAndSlotsOfTheLooks) {
    for (const char* name : {"Player", "Jun", "Ronin", "Aizen"}) {
        SCOPED_TRACE(name);
        auto data = Get(name)->skeletonData();
        // The lines below dereference the data, so a missing skeleton has to end the test here;
        // the trace names the cast member.
        ASSERT_TRUE(data);
        for (const char* animation : {"idle", "natural", "smile"}) EXPECT_TRUE(data->FindAnimation(animation)) << animation;
        EXPECT_TRUE(data->FindSkin("clothes1"));
        EXPECT_TRUE(data->FindSkin("clothes2"));
        // Slots are looked up by these exact spellings, so a slot renamed in the content fails
        // here first.
        for (const char* slot : {"Chest", "BODY", "face_hadow", "white_eye", "hair", "hair1A", "Necklace", "LegTattoo"})
            EXPECT_GE(data->FindSlotIndex(slot), 0) << slot;
    }
    auto player = Get("Player")->skeletonData();
    EXPECT_TRUE(player->FindSkin("clothes60") && player->FindSkin("clothes61"));
    // A negative index means the slot is missing. Adding hair1B to Ronin's placeholder would take
    // away the case that the failure paths rely on.
    EXPECT_LT(Get("Ronin")->skeletonData()->FindSlotIndex("hair1B"), 0) << "kept for the failure paths";
}

TEST_F(CharactersStage, ExpressionsPlayAsLoopingAnimationsAndTheLastOneIsKeptPerChapter) {
    Character* jun = Ready("Jun");
    const std::string key = "Offline1_1_Jun_LastExpression";
    // Applies one expression through a fresh row and gives the animation playing afterwards, which
    // need not be the one asked for.
    auto expression = [&](const std::string& e) {
        Plot row;
        row.Expression = e;
        Await(chars().ChangeExpression(jun, row));
        return jun->m_skeletonAni->AnimationName();
    };
    EXPECT_EQ(expression(""), "idle");
    EXPECT_TRUE(Prefs::HasKey(key));
    // The default "x" would come back if the key were missing, so an empty result proves that an
    // empty string was stored.
    EXPECT_EQ(Prefs::GetString(key, "x"), "") << "the empty expression is stored";
    // The name is put in lower case both for finding the animation and for the stored value.
    EXPECT_EQ(expression("Smile"), "smile");
    EXPECT_EQ(Prefs::GetString(key), "smile");
    // The expression loops on track 1; track 0 is a separate entry and stands at 0.1 s.
    auto track1 = jun->m_skeletonAni->AnimationState()->GetCurrent(1);
    ASSERT_TRUE(track1);
    EXPECT_EQ(track1->animation.name, "smile");
    EXPECT_TRUE(track1->loop);
    EXPECT_FLOAT_EQ(jun->m_skeletonAni->AnimationState()->GetCurrent(0)->trackTime, 0.1f);
    EXPECT_EQ(expression(""), "smile") << "an empty expression keeps the chapter's last one";
    EXPECT_TRUE(logs().Contains("Character Jun is already playing expression smile, no need to change"));
    EXPECT_EQ(expression("angry"), "smile") << "a missing animation leaves the current one";
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "animation angry not found"));
    // The key is written even though the animation is missing, so the stored expression (angry)
    // and the one playing (smile) can differ.
    EXPECT_EQ(Prefs::GetString(key), "angry");

    Plot row;
    Await(chars().ChangeExpression(Get("Nobody"), row));  // no skeleton: a warning, no failure
    Await(chars().ChangeExpression(nullptr, row));
}

// One row of the table of moves. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits or underscores. startAt and endAt are labels for GetPosition, so
// the expected places follow the anchors and the band instead of fixed coordinates.
struct MoveCase {
    const char* name;
    const char* who;
    const char* startAt;  // where the figure stands first ("" : nowhere yet)
    const char* move;
    const char* endAt;
    float scaleX;
    bool visible;
    bool onStage;
    double seconds;  // when the move's task completes
};

class CharacterMoves : public CharactersStage, public testing::WithParamInterface<MoveCase> {};

TEST_P(CharacterMoves, EndsAtItsPositionScaleTintAndTime) {
    const MoveCase& c = GetParam();
    Character* who = Ready(c.who);
    // Shown beforehand, so that a case expecting an invisible figure can pass only if the move
    // itself hides it.
    who->instance().SetActive(true);
    if (*c.startAt) who->instance().transform().SetPosition(chars().GetPosition(c.startAt));
    // Leaving moves start with the figure on stage. The others start with nobody there, because an
    // occupant would first have to slide out and the measured time would grow.
    chars().onSceneCharacter = std::string(c.move).rfind("leaves") == 0 || std::string(c.move) == "superLeaves" ? who : nullptr;
    Plot row;
    row.Line = c.move;
    auto task = chars().MoveCharacter(who, row);
    double elapsed = 0;
    // Steps single frames to measure the duration; the 3 s cap turns a stuck task into a failure
    // instead of an endless loop.
    while (!task.IsCompleted() && elapsed < 3) {
        RunFrames(1);
        elapsed += 1.0 / 60;
    }
    ASSERT_TRUE(task.IsCompleted());
    // The tolerance is one and a half frames, 0.025 s, because a task can only be seen to end on a
    // frame: 0.375 s is 22.5 frames.
    EXPECT_NEAR(elapsed, c.seconds, 1.5 / 60) << c.move;
    RunFor(1);  // fades and late steps end
    EXPECT_NEAR(PositionOf(who).x, chars().GetPosition(c.endAt).x, 1e-4) << c.move;
    EXPECT_FLOAT_EQ(who->instance().transform().localScale.x, c.scaleX) << c.move;
    EXPECT_EQ(Visible(who), c.visible) << c.move;
    EXPECT_EQ(chars().onSceneCharacter == who, c.onStage) << c.move;
}

// Plain "enters" puts Jun on the right and the player on the left, and "leaves" slides out on the
// side where the figure stands. A scale of -1 mirrors the figure. superLeaves hides it at once but
// keeps it as the one on stage, which no other leaving move does. "enters now" changes nothing: a
// move must match as a whole, not by its beginning.
INSTANTIATE_TEST_SUITE_P(
    Moves, CharacterMoves,
    testing::Values(MoveCase{"Enters", "Jun", "", "enters", "right", 1, true, true, 0},
                    MoveCase{"PlayerEnters", "Player", "", "enters", "left", 1, true, true, 0},
                    MoveCase{"EntersLeft", "Jun", "", "entersLeft", "right", -1, true, true, 0},
                    MoveCase{"PlayerEntersRight", "Player", "", "entersRight", "right", -1, true, true, 0},
                    MoveCase{"EntersRight", "Jun", "", "entersRight", "left", 1, true, true, 0},
                    MoveCase{"NonPlayerEnters", "Jun", "", "nonPlayerEnters", "left", 1, true, true, 0},
                    MoveCase{"EntersMidLeft", "Jun", "", "entersMidLeft", "right", -1, true, true, 0},
                    MoveCase{"EntersMid", "Jun", "", "entersMid", "middle", 1.05f, true, true, 0},
                    MoveCase{"LeavesRight", "Jun", "right", "leaves", "outer-right", 1, false, false, 0.5},
                    MoveCase{"LeavesLeft", "Jun", "left", "leaves", "outer-left", 1, false, false, 0.5},
                    MoveCase{"LeavesTowardsTheLeft", "Jun", "right", "leavesLeft", "outer-left", 1, false, false, 1},
                    MoveCase{"LeavesMid", "Jun", "right", "leavesMid", "right", 1, false, false, 0.375},
                    MoveCase{"SuperLeaves", "Jun", "right", "superLeaves", "outer-right", 1, false, true, 0},
                    MoveCase{"MidLeft", "Jun", "right", "midLeft", "outer-left", 1, true, false, 0.5},
                    MoveCase{"MidRight", "Jun", "left", "midRight", "outer-right", 1, true, false, 0.5},
                    MoveCase{"MidMidMidFromOuterRight", "Jun", "outer-right", "midmidmid", "middle", 1, true, false, 0.5},
                    MoveCase{"NotAMove", "Jun", "right", "enters now", "right", 1, true, false, 0}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(CharactersStage, EntriesFadeInOverMoveInDurationAndStrongFadesEndTransparent) {
    Character* jun = Ready("Jun");
    auto enter = chars().MoveCharacter(jun, [] { Plot p; p.Line = "enters"; return p; }());
    EXPECT_TRUE(enter.IsCompleted()) << "an entry does not wait for its fade";
    // The entry's first tint is a dimmed, slightly transparent grey. At 0.26 s red must lie
    // strictly between 0.8 and 1, so a tint that jumps to white fails; by 0.56 s it is full white.
    EXPECT_EQ(TintOf(jun), (engine::Color{0.75f, 0.75f, 0.75f, 0.9f}));
    RunFor(0.26);
    EXPECT_GT(TintOf(jun).r, 0.8f);
    EXPECT_LT(TintOf(jun).r, 1.f);
    RunFor(0.3);
    EXPECT_EQ(TintOf(jun), (engine::Color{1, 1, 1, 1}));

    auto leave = chars().LeavesCharacterMID(jun);
    EXPECT_FLOAT_EQ(TintOf(jun).a, 1.f);
    RunFor(0.2);
    EXPECT_LT(TintOf(jun).a, 1.f);
    Await(leave);
    RunFor(0.1);
    // Only alpha fades on the way out; the colour stays white.
    EXPECT_EQ(TintOf(jun), (engine::Color{1, 1, 1, 0}));
}

TEST_F(CharactersStage, AnEntrySendsTheCharacterOnStageOffFirstButEntersMidDoesNot) {
    Character* jun = Ready("Jun");
    Character* ronin = Ready("Ronin");
    Await(chars().ShowCharacter("Jun", "smile", "enters"));
    auto task = chars().MoveCharacter(ronin, [] { Plot p; p.Line = "enters"; return p; }());
    // Jun's slide takes 0.5 s, so at 0.25 s it is halfway and Ronin's entry must still be waiting.
    RunFor(0.25);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(Visible(ronin)) << "Ronin waits while Jun slides out";
    Await(task);
    EXPECT_FALSE(Visible(jun));
    EXPECT_NEAR(PositionOf(jun).x, chars().GetPosition("outer-right").x, 1e-4);
    EXPECT_TRUE(Visible(ronin));
    EXPECT_EQ(chars().onSceneCharacter, ronin);

    Await(chars().MoveCharacter(jun, [] { Plot p; p.Line = "entersMid"; return p; }()));
    EXPECT_TRUE(Visible(ronin) && Visible(jun)) << "two figures show";
    // onSceneCharacter names the latest to enter, not everyone visible; Ronin still shows but is
    // no longer tracked.
    EXPECT_EQ(chars().onSceneCharacter, jun);
}

TEST_F(CharactersStage, ShowCharacterDressesFromTheChapterKeysAndOnlyChangesTheExpressionOfTheOneOnStage) {
    // The outfit key holds book, chapter and name, while the accessory key holds only the name.
    // Both must be set before ShowCharacter, which reads them while dressing.
    Prefs::SetInt("Offline1/1/Jun_Clothes", 2);
    Prefs::SetInt("JunaccessoriesEars", 1);
    Await(chars().ShowCharacter("Jun", "smile", "enters"));
    Character* jun = Get("Jun");
    EXPECT_EQ(jun->instance().name(), "Jun");
    EXPECT_EQ(SkinOf(jun), "clothes2");
    const int outfit = jun->skeletonData()->FindSlotIndex("Outfit");
    // Compared by identity with clothes2's own attachment, so one of the same name from another
    // skin would not pass.
    EXPECT_EQ(SkeletonOf(jun).FindSlot("Outfit")->attachment,
              jun->skeletonData()->FindSkin("clothes2")->GetAttachment(outfit, "outfit"))
        << "the new skin takes over the slots that showed the old skin's attachment";
    EXPECT_EQ(Shows(jun, "VornEar"), "VornEar");
    EXPECT_EQ(Shows(jun, "VornTail"), "VornTail");
    EXPECT_EQ(jun->m_meshRenderer->sortingOrder, 1);
    EXPECT_EQ(jun->m_skeletonAni->AnimationName(), "smile");

    const Vector3 at = PositionOf(jun);
    Await(chars().ShowCharacter("Jun", "natural", "entersLeft"));
    EXPECT_EQ(jun->m_skeletonAni->AnimationName(), "natural");
    EXPECT_EQ(PositionOf(jun), at) << "the move is not repeated";

    // SuperHideCharacter hides the figure but leaves onSceneCharacter set, so the next
    // ShowCharacter takes the path that only changes the expression, and Jun stays invisible.
    Await(chars().SuperHideCharacter(jun));
    Await(chars().ShowCharacter("Jun", "smile", "enters"));
    EXPECT_FALSE(Visible(jun)) << "after superLeaves it still counts as on stage";
    auto hide = chars().HideCharacter();
    RunFor(0.25);
    // The stage is given up only when the slide has ended, not when hiding begins.
    EXPECT_EQ(chars().onSceneCharacter, jun);
    Await(hide);
    EXPECT_EQ(chars().onSceneCharacter, nullptr);

    Await(chars().ShowCharacter("Player", "", "enters"));
    Character* player = Get("Player");
    EXPECT_EQ(chars().playerCharacter, player);
    EXPECT_EQ(player->m_meshRenderer->sortingOrder, 0);
    EXPECT_EQ(SkinOf(player), "clothes1") << "the player is not dressed from the chapter keys";
}

}  // namespace
}  // namespace story_test
