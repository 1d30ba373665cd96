/*
 * Covers skeleton data from its JSON text up to a component that plays it in a scene. FromJson
 * turns the text into data or a reason for refusing it; a Skeleton shows attachments in slots by
 * way of skins; an animation state advances tracks and raises events; the component joins these
 * and runs on frame time. Most tests share one small character, parsed afresh at each use, so a
 * change made in one does not reach another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/media/animation/SkeletonAnimation.h"
#include "tests/support/EngineFixture.h"

namespace {

// Both clothes skins have a "Chest1_1", two attachments with one name. The quoted "null" is an
// ordinary attachment name, not an empty value. "Necklace" names no attachment of its own and so
// starts out empty.
const char* kPlayer = R"({
  "bones": [{"name": "root"}, {"name": "head", "parent": "root"}],
  "slots": [{"name": "Chest", "bone": "root", "attachment": "Chest1_1"},
            {"name": "hair", "bone": "head", "attachment": "hair1"},
            {"name": "Necklace", "bone": "root"}],
  "skins": {"default": {"hair": ["hair1", "hair2"], "Necklace": ["necklace_1"]},
            "clothes1": {"Chest": ["Chest1_1", "null"]},
            "clothes2": {"Chest": ["Chest1_1"]}},
  "animations": {"idle": {"duration": 1, "events": [{"name": "blink", "time": 0.5, "int": 3}]},
                 "smile": {"duration": 0.5}}
})";

std::shared_ptr<engine::SkeletonData> Player() {
    std::string error;
    auto data = engine::SkeletonData::FromJson(kPlayer, "CharacterSpineData_Player", &error);
    // An EXPECT, since a fatal assertion cannot be used in a function that returns a value; on
    // failure the parser's reason is printed.
    EXPECT_TRUE(data) << error;
    return data;
}

std::string Showing(engine::Skeleton& s, const std::string& slot) {
    auto* found = s.FindSlot(slot);
    // A missing slot and an empty one both read as "", so this cannot tell a misspelt slot name
    // from a slot that shows nothing.
    return found && found->attachment ? found->attachment->name : "";
}

TEST(Skeleton, SkinsSwapTheirAttachmentsAndTheDefaultSkinBacksThemUp) {
    engine::Skeleton skeleton(Player());
    EXPECT_EQ(Showing(skeleton, "Chest"), "") << "no skin: the chest's setup attachment is not in the default skin";
    EXPECT_EQ(Showing(skeleton, "hair"), "hair1");
    ASSERT_TRUE(skeleton.SetSkin("clothes1"));
    auto firstChest = skeleton.FindSlot("Chest")->attachment;
    EXPECT_EQ(Showing(skeleton, "Chest"), "Chest1_1");
    ASSERT_TRUE(skeleton.SetSkin("clothes2"));
    // The name is "Chest1_1" before and after, so the objects themselves are compared to see that
    // the skin was really swapped.
    EXPECT_NE(skeleton.FindSlot("Chest")->attachment, firstChest) << "the new skin's attachment of that name";
    EXPECT_FALSE(skeleton.SetSkin("clothes9"));
    EXPECT_EQ(skeleton.lastError(), "Skin not found: clothes9");
    // A failed SetSkin leaves the skin that was set before in place.
    EXPECT_EQ(skeleton.skin()->name(), "clothes2");

    skeleton.SetAttachment("hair", "hair2");
    skeleton.SetAttachment("Chest", "");
    // Undoes both manual changes, each from another source: "hair1" comes from the default skin
    // and "Chest1_1" from the current one.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(Showing(skeleton, "hair"), "hair1");
    EXPECT_EQ(Showing(skeleton, "Chest"), "Chest1_1");
    skeleton.SetSkin(nullptr);
    EXPECT_EQ(skeleton.skin(), nullptr);
}

TEST(Skeleton, SetAttachmentReportsAMissingSlotOrAttachment) {
    engine::Skeleton skeleton(Player());
    skeleton.SetSkin("clothes1");
    struct Case {
        const char* slot;
        const char* attachment;
        bool ok;
        const char* shows;
        const char* error;
    };
    const Case cases[] = {
        {"Chest", "null", true, "null", ""},
        {"Necklace", "necklace_1", true, "necklace_1", ""},  // from the default skin
        {"Necklace", "", true, "", ""},
        {"hair1B", "hair1B_1", false, nullptr, "Slot not found: hair1B"},
        {"Chest", "Chest4_2", false, "null", "Attachment not found: Chest4_2, for slot: Chest"},
    };
    // The cases share one skeleton and depend on their order: the last expects "null" in the chest
    // because the first put it there and a failed call must not change the slot.
    for (const auto& c : cases) {
        EXPECT_EQ(skeleton.SetAttachment(c.slot, c.attachment), c.ok) << c.slot << " " << c.attachment;
        // The case with an unknown slot has no expected attachment, and comparing a string with a
        // null pointer is not allowed.
        if (c.shows) {
            EXPECT_EQ(Showing(skeleton, c.slot), c.shows);
        }
        if (!c.ok) {
            EXPECT_EQ(skeleton.lastError(), c.error);
        }
    }
}

TEST(Skeleton, CombinedSkinsCarryBothSkinsAttachments) {
    auto data = Player();
    engine::SkeletonSkin combined("combined");
    combined.AddSkin(*data->FindSkin("clothes1"));
    combined.AddSkin(*data->FindSkin("default"));
    engine::Skeleton skeleton(data);
    // The skin set here is a copy made outside the data, so SetSkin takes a skin the data does not
    // list. "null" can come just from "clothes1", while "hair2" is from "default".
    skeleton.SetSkin(std::make_shared<engine::SkeletonSkin>(combined));
    EXPECT_TRUE(skeleton.SetAttachment("Chest", "null"));
    EXPECT_TRUE(skeleton.SetAttachment("hair", "hair2"));
}

TEST(SkeletonData, BadDocumentsAreRefusedWithAReason) {
    // Brackets nested 100000 deep would exhaust the stack of a parser that recurses without a
    // limit. With a limit of 64, the 65th bracket is the first one refused.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The duration 1e300 is valid JSON and fits a double, but it lies far beyond the range of a
    // float, about 3.4e38.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "not valid JSON"},
        {deep, "not valid JSON: [json.exception.parse_error.101] parse error at byte 65: nested deeper than 64 levels"},
        {"[]", "the document is not an object"},
        {R"({"slots": [{"name": "a", "bone": "nope"}]})", "unknown bone nope"},
        {R"({"skins": {"default": {"ghost": ["x"]}}})", "skin default names an unknown slot ghost"},
        {R"({"animations": {"idle": {"duration": "long"}}})", "\"duration\" is not a number"},
        {R"({"animations": {"idle": {"duration": 1e300}}})", "\"duration\" is out of range"},
        {R"({"slots": [{"name": "a"}], "skins": {"default": {"a": [7]}}})", "an attachment is neither a name nor an object"},
        {R"({"slots": [{"name": "a"}], "skins": {"default": {"a": [{"name": "h", "region": [0, 0, 1]}]}}})",
         "the region of h is not 4 numbers"},
        {R"({"slots": [{"name": "a"}], "skins": {"default": {"a": [{"name": "h", "region": [0, 0, -1, 1]}]}}})",
         "the region of h has a negative size"},
        {R"({"slots": [{"name": "a"}], "skins": {"default": {"a": [{"name": "h", "color": "red"}]}}})",
         "the colour of h is not #RRGGBB or #RRGGBBAA"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        // The text is cut for the message, as the nested case alone is 200000 characters long.
        EXPECT_EQ(engine::SkeletonData::FromJson(text, "x", &error), nullptr) << text.substr(0, 40);
        // Just the beginning is compared, so a reason may go on with details, such as the parser's
        // own words after "not valid JSON".
        EXPECT_EQ(error.substr(0, reason.size()), reason);
    }
}

TEST(SkeletonAnimationState, TracksFireEventsCompletionsAndEnds) {
    engine::SkeletonAnimationState state(Player());
    // The callbacks write to one log, so the comparison at the end checks the order across the
    // four kinds of event and not just their number.
    std::vector<std::string> log;
    state.onStart.Add([&](engine::SkeletonTrackEntry& e) { log.push_back("start " + e.animation.name); });
    state.onEnd.Add([&](engine::SkeletonTrackEntry& e) { log.push_back("end " + e.animation.name); });
    state.onComplete.Add([&](engine::SkeletonTrackEntry& e) { log.push_back("complete " + e.animation.name); });
    state.onEvent.Add([&](engine::SkeletonTrackEntry&, const engine::SkeletonEvent& ev) {
        log.push_back(ev.name + " " + std::to_string(ev.intValue));
    });
    ASSERT_TRUE(state.SetAnimation(1, "idle", true));
    state.Update(0);
    // One large step must not skip anything: it passes 0.5, 1, 1.5 and 2 s, giving blink,
    // complete, blink, complete. The next blink, at 2.5 s, is not reached.
    state.Update(2.25f);  // two loops and a quarter
    EXPECT_FLOAT_EQ(state.GetCurrent(1)->AnimationTime(), 0.25f);
    // Replacing the animation ends the old entry before the new one starts, as the log shows.
    state.SetAnimation(1, "smile", false);
    state.Update(1);
    EXPECT_TRUE(state.GetCurrent(1)->IsComplete());
    // "smile" does not loop and finished in the update before, so this second one must add no
    // further completion.
    state.Update(1);
    state.ClearTrack(1);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    // An unknown animation gives null and a reason, and it adds nothing to the log.
    EXPECT_EQ(state.SetAnimation(0, "cry", true), nullptr);
    EXPECT_EQ(state.lastError(), "Animation not found: cry");
    std::vector<std::string> expected{"start idle", "blink 3",     "complete idle", "blink 3", "complete idle",
                                      "end idle",   "start smile", "complete smile", "end smile"};
    EXPECT_EQ(log, expected);
}

// Adds nothing to the fixture but a suite name, which is needed because tests with and without a
// fixture may not share one suite.
class SkeletonComponent : public EngineFixture {};

TEST_F(SkeletonComponent, BuildsFromItsDataWithTheInitialSkinAndRunsOnFrameTime) {
    engine::SkeletonAnimation* figure = nullptr;
    Boot({{"Story", [&](engine::Scene& s) {
              // The fields are filled while the scene is being built, and the component is valid
              // after Boot without a call to Initialize.
              figure = &s.CreateObject("Character").AddComponent<engine::SkeletonAnimation>();
              figure->skeletonDataAsset = Player();
              figure->initialSkinName = "clothes1";
              figure->loop = true;
          }}});
    // Fatal on failure, because the skeleton is dereferenced in the lines that follow.
    ASSERT_TRUE(figure->valid());
    EXPECT_EQ(figure->skeleton()->skin()->name(), "clothes1");
    EXPECT_EQ(Showing(*figure->skeleton(), "Chest"), "Chest1_1");
    figure->SetAnimationName("idle");
    EXPECT_EQ(figure->AnimationName(), "idle");
    RunFor(1.5);
    // The animation lasts 1 s and loops, so after 1.5 s it stands at 0.5 in its second pass, on
    // track 0.
    EXPECT_NEAR(figure->AnimationState()->GetCurrent(0)->AnimationTime(), 0.5f, 0.02f);

    figure->skeleton()->SetSkin("clothes2");
    figure->Initialize(false);
    EXPECT_EQ(figure->skeleton()->skin()->name(), "clothes2") << "already built: kept";
    figure->Initialize(true);
    EXPECT_EQ(figure->skeleton()->skin()->name(), "clothes1") << "overwritten: rebuilt";
    // The rebuild also drops the animation that was set by name earlier.
    EXPECT_EQ(figure->AnimationName(), "");

    figure->initialSkinName = "clothes7";
    figure->Initialize(true);
    // A wrong initial skin is reported as a warning in the log.
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Skin not found: clothes7"));
    figure->skeletonDataAsset = nullptr;
    // Initialize(false) keeps what is already built, as seen above, so the state is cleared first
    // for the missing data to take effect.
    figure->ClearState();
    figure->Initialize(false);
    EXPECT_FALSE(figure->valid());
    // The component stays in the scene without a skeleton, and a frame must still run over it.
    RunFrames(1);
}

}  // namespace
