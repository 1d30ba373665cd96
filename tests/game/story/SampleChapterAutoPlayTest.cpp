// The built-in book's chapter 1, which has a row of every story keyword, played by auto-play
// from the title on a fresh data folder up to its first call; where the chapter waits for the
// player (the name, the menus, the prologue, the prop, "@hold WaitForInput") a tap is made.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/media/BoxCollider2D.h"
#include "engine/headless/ScreenView.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSimulator.h"
#include "game/foundation/startup/SceneController.h"
#include "game/story/engine/AutoPlayDialog.h"
#include "game/story/engine/RequisiteHandler.h"
#include "game/story/engine/StoryHandler.h"
#include "game/story/reader/UIChoice.h"
#include "game/story/reader/UIChoiceWindow.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace samplechapter_test {
namespace {

using Tavrek::Story::StoryHandler;
using Tavrek::Story::UI::UIChoiceWindow;

class SampleChapterAutoPlay : public GameSceneFixture {
protected:
    // One tap on whatever the chapter is waiting for, when the input queue is free.
    void Answer() {
        if (!engine::InputSimulator::idle()) return;
        if (auto* menu = UIChoiceWindow::Instance(); menu && menu->isShown() && !menu->instantiatedChoices.empty()) {
            if (auto* first = menu->instantiatedChoices.front().get(); first && first->buyBtn && first->buyBtn->interactable)
                engine::InputSimulator::Tap(first->buyBtn->gameObject());
            return;
        }
        if (auto* prop = engine::FindObjectOfType<Tavrek::Story::RequisiteHandler>(); prop && prop->m_boxCollider2D && prop->m_boxCollider2D->enabled()) {
            prop->m_boxCollider2D->Press();
            return;
        }
        const auto screen = engine::ScreenView::Capture();
        if (engine::ScreenView::Shows(screen, "What is your name?") && !typedName_) {
            if (auto* field = engine::ScreenView::FindControl(screen, "EnterNameCanvas/EnterName/Panel/NameField")) {
                engine::InputSimulator::Tap(*field);
                engine::InputSimulator::TypeText("Mara");
                typedName_ = true;
                return;
            }
        }
        // The buttons by which the chapter's waits are answered.
        static const std::set<std::string> answers{"Confirm",       "AnswerButton", "ContinueBtn", "EnterP2Button", "OkButton",
                                                   "CloseButton",   "ContinueButton", "HoldButtonNext", "NextPlotBtn",
                                                   "VornEndButton"};
        for (auto* button : engine::FindObjectsOfType<engine::Button>())
            if (answers.count(button->gameObject().name()) && button->IsInteractable() &&
                engine::InputSimulator::WouldReach(button->gameObject())) {
                engine::InputSimulator::Tap(button->gameObject());
                return;
            }
        if (auto* choice = engine::ScreenView::FindControl(screen, "I came back to find out why."))
            engine::InputSimulator::Tap(*choice);
    }
    bool typedName_ = false;
};

TEST_F(SampleChapterAutoPlay, Chapter1PlaysByAutoPlayFromTheTitleToTheFirstCall) {
    BootGame();
    PressStart();
    ASSERT_TRUE(RunUntil([] { return StoryHandler::Instance() && !SceneController::instance->GetLoadingState(); }, 40));
    ASSERT_TRUE(RunUntil([] { return AutoPlayDialog::instance != nullptr; }, 5));
    AutoPlayDialog::instance->OnClick_AutoPlayDialogButton();
    const bool ended = RunUntil(
        [this] {
            if (StoryHandler::Instance()->plotIndex() >= 71) return true;  // Ronin's first line on the call
            Answer();
            return false;
        },
        300);
    ASSERT_TRUE(ended) << "stuck on row " << StoryHandler::Instance()->plotIndex() << "\n" << engine::ScreenView::Describe();
}

}  // namespace
}  // namespace samplechapter_test
