// The endings' flags, the clear that keeps them, and the endings popup's wait.
#include <gtest/gtest.h>

#include "engine/ui/widgets/Button.h"
#include "game/story/engine/affection/HalvgardStoryEndHandler.h"
#include "game/story/reader/popups/UIPopupUnlockGallery.h"
#include "tests/game/story/engine/PanelsFixture.h"

namespace story_test {
namespace {

using engine::Prefs;
using Tavrek::Story::UI::UIPopupEndings;

// One test plays rows through the interpreter and reads the keys they leave. The other calls the
// static handler directly and needs no chapter, so a failure in both points at the handler and not
// at the script.
class Endings : public PanelsFixture {};

TEST_F(Endings, EndingsAreRecordedLowerCasedNormalAlsoEndsTheStoryAndThePopupWaitsForContinue) {
    WriteChapter({
        Cmd("@halvgardcharacterstoryend", "villain"),  // 0: not an ending
        Cmd("@halvgardcharacterstoryend", "Jun"),      // 1
        Cmd("@halvgardcharacterstoryend", "NORMAL"),   // 2
        Cmd("@endingspopup", ""),                      // 3
        Cmd("@hold", "WaitForInput"),                  // 4
    });
    BootPanels();
    auto& gallery = engine::CreateGameObject("UIPopupUnlockGallery").AddComponent<UIPopupUnlockGallery>();
    Start();
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 3; }, 5));
    // A rejected name costs one logged error and no key; the rows after it still play, or the run
    // would not have reached row 3.
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Save Halvgard Story Character End: incorrect name: villain"));
    EXPECT_FALSE(Prefs::HasKey("HalvgardStoryEndSplit_villain"));
    // The rows say "Jun" and "NORMAL", so finding these keys proves that the name is lowered
    // before it becomes part of the key.
    EXPECT_EQ(Prefs::GetInt("HalvgardStoryEndSplit_jun"), 1);
    EXPECT_EQ(Prefs::GetInt("HalvgardStoryEndSplit_normal"), 1);
    EXPECT_TRUE(HalvgardStoryEndHandler::ReadStoryEnded());
    EXPECT_EQ(gallery.unlockingEndingItemPlotName, "NORMAL") << "the popup gets the Line as written";

    auto& popup = *UIPopupEndings::instance;
    EXPECT_TRUE(Shown(popup.container));
    // Only the two names recorded above are lit. Each tile shows either its completed object or
    // its lock, so both are checked.
    for (auto [tile, lit] : std::vector<std::pair<Tavrek::Story::UI::UIPopupIndividualEnding*, bool>>{
             {popup.normalEnding, true}, {popup.junEnding, true}, {popup.aizenEnding, false},
             {popup.roninEnding, false}, {popup.specialEnding, false}, {popup.aloneEnding, false}}) {
        EXPECT_EQ(Shown(tile->completedObj), lit) << tile->gameObject().name();
        EXPECT_EQ(Shown(tile->lockObj), !lit) << tile->gameObject().name();
    }
    auto& continueButton = *popup.container->transform().Find("ContinueButton")->gameObject().GetComponent<engine::Button>();
    // 0.9 and then 0.2 seconds bracket the one-second wait: still closed at 0.9, open by 1.1.
    RunFor(0.9);
    EXPECT_FALSE(continueButton.IsInteractable()) << "no taps during the first second";
    EXPECT_EQ(story().plotIndex(), 3) << "the popup row does not advance by itself";
    RunFor(0.2);
    ASSERT_TRUE(continueButton.IsInteractable());
    // The click is the step from row 3 to row 4, where the hold keeps the story in place for the
    // check.
    continueButton.onClick.Invoke();
    EXPECT_EQ(story().plotIndex(), 4);
    EXPECT_FALSE(Shown(popup.container));
}

TEST_F(Endings, TheStoryEndClearKeepsEveryEndingReached) {
    BootEmpty();
    // "Jun" is saved here and read back below as "JUN", so both directions must ignore case.
    for (const char* name : {"aizen", "Jun", "ronin", "all"}) HalvgardStoryEndHandler::SaveHalvgardStoryEndSplit(name);
    EXPECT_FALSE(HalvgardStoryEndHandler::ReadStoryEnded()) << "only normal ends the story";
    EXPECT_TRUE(HalvgardStoryEndHandler::ReadHalvgardStoryAllCharacterEnded());
    HalvgardStoryEndHandler::SaveHalvgardStoryEndSplit("normal");
    EXPECT_TRUE(HalvgardStoryEndHandler::ReadStoryEnded());
    // The clear may drop the story-ended state only; the five names saved above must still read as
    // reached.
    HalvgardStoryEndHandler::ClearHalvgardStoryEnd();
    EXPECT_FALSE(HalvgardStoryEndHandler::ReadStoryEnded());
    for (const char* name : {"aizen", "JUN", "ronin", "all", "normal"})
        EXPECT_TRUE(HalvgardStoryEndHandler::ReadHalvgardStoryEndedSplit(name)) << name;
    // A name never saved must read false, which shows that the loop above does not pass on a
    // reader that answers true to everything.
    EXPECT_FALSE(HalvgardStoryEndHandler::ReadHalvgardStoryEndedSplit("alone"));
}

}  // namespace
}  // namespace story_test
