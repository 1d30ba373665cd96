// The built-in book's chapter 1, which has a row of every story keyword, played by auto-play
// from the title on a fresh data folder to its end; where the chapter waits for the player (the
// name, the menus, the prologue, the prop, "@hold WaitForInput", the calls, the comic boxes) a
// tap is made on the screen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/headless/ScreenView.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/events/InputSimulator.h"
#include "game/foundation/startup/SceneController.h"
#include "game/story/engine/dispatch/AutoPlayDialog.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/reader/choices/UIChoice.h"
#include "game/story/reader/choices/UIChoiceWindow.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace samplechapter_test {
namespace {

using Tavrek::Story::StoryHandler;
using Tavrek::Story::UI::UIChoiceWindow;

class SampleChapterAutoPlay : public GameSceneFixture {};

TEST_F(SampleChapterAutoPlay, Chapter1PlaysByAutoPlayFromTheTitleToItsEnd) {
    BootGame();
    PressStart();
    ASSERT_TRUE(RunUntil([] { return StoryHandler::Instance() && !SceneController::instance->GetLoadingState(); }, 40));
    ASSERT_TRUE(RunUntil([] { return AutoPlayDialog::instance != nullptr; }, 5));
    AutoPlayDialog::instance->OnClick_AutoPlayDialogButton();
    const bool ended = RunUntil(
        [this] {
            if (logs().Contains("ShowEndChapter")) return true;
            AnswerTheChapter();
            return false;
        },
        600);
    ASSERT_TRUE(ended) << "stuck on row " << StoryHandler::Instance()->plotIndex() << "\n" << engine::ScreenView::Describe();
    EXPECT_TRUE(AutoPlayDialog::instance->autoPlayEnabled);
    std::set<int> skipped;
    for (int row = 0; row <= 137; ++row) skipped.insert(row);
    for (const auto& e : logs().Entries())
        if (e.message.rfind("[Plot ", 0) == 0) skipped.erase(std::stoi(e.message.substr(6)));
    // Jumps land after their label rows, and the scene caption is passed over.
    const std::set<int> labels{35, 42, 47, 51, 112, 117, 129, 134};
    const std::set<int> branchesNotTaken{39, 40, 41, 49, 50, 115, 116, 132, 133};  // the inn, its night, the first look, the market
    std::set<int> expected = labels;
    expected.insert(branchesNotTaken.begin(), branchesNotTaken.end());
    EXPECT_EQ(skipped, expected);
}

}  // namespace
}  // namespace samplechapter_test
