#pragma once
// Boots the game's own scenes from the title and drives them by taps on object paths.
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/headless/ScreenView.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/scenes/GameScenes.h"
#include "game/story/reader/choices/UIChoice.h"
#include "game/story/reader/choices/UIChoiceWindow.h"
#include "tests/support/EngineFixture.h"

class GameSceneFixture : public EngineFixture {
protected:
    // A fresh engine on the same data folder, started at the title.
    void BootGame() {
        Boot({}, -1);
        game::RegisterGameScenes();
        engine().Start(game::TitleSceneIndex);
        RunFrames(1);
    }
    static engine::GameObject& Find(const std::string& path) {
        for (auto* scene : engine::SceneManager::GetLoadedScenes())
            if (auto* found = scene->Find(path)) return *found;
        throw std::runtime_error("no object " + path);
    }
    static std::string TextOf(const std::string& path) { return Find(path).GetComponent<engine::Text>()->text; }
    void Tap(const std::string& path) {
        ASSERT_TRUE(engine::InputSimulator::Tap(Find(path))) << path;
        RunFrames(3);
    }
    // One tap on whatever the chapter is waiting for, when the input queue is free.
    void AnswerTheChapter() {
        if (!engine::InputSimulator::idle()) return;
        if (auto* menu = Tavrek::Story::UI::UIChoiceWindow::Instance(); menu && menu->isShown() && !menu->instantiatedChoices.empty()) {
            if (auto* first = menu->instantiatedChoices.front().get(); first && first->buyBtn && first->buyBtn->interactable)
                engine::InputSimulator::Tap(first->buyBtn->gameObject());
            return;
        }
        const auto screen = engine::ScreenView::Capture();
        // The prop is a picture in the world: the text view lists it, and a tap there reaches its collider.
        if (auto* prop = engine::ScreenView::FindControl(screen, "<req_old_letter>")) {
            EXPECT_TRUE(engine::InputSimulator::Tap(*prop));
            return;
        }
        if (engine::ScreenView::Shows(screen, "What is your name?") && !typedName_) {
            if (auto* field = engine::ScreenView::FindControl(screen, "EnterNameCanvas/EnterName/Panel/NameField")) {
                engine::InputSimulator::Tap(*field);
                engine::InputSimulator::TypeText("Mara");
                typedName_ = true;
                return;
            }
        }
        // The buttons by which the chapter's waits are answered; while auto-play is on the continue
        // controls it presses itself are off, so only the lines it leaves to the player are tapped.
        static const std::set<std::string> answers{"Confirm",        "AnswerButton",   "Box",           "ContinueBtn",
                                                   "EnterP2Button",  "OkButton",       "CloseButton",   "ContinueButton",
                                                   "HoldButtonNext", "NextPlotBtn",    "NextPlotButton", "VornEndButton"};
        for (auto* button : engine::FindObjectsOfType<engine::Button>())
            if (answers.count(button->gameObject().name()) && button->enabled() && button->IsInteractable() &&
                engine::InputSimulator::WouldReach(button->gameObject())) {
                engine::InputSimulator::Tap(button->gameObject());
                return;
            }
        if (auto* choice = engine::ScreenView::FindControl(screen, "I came back to find out why."))
            engine::InputSimulator::Tap(*choice);
    }

    // Start, and English when the language panel asks.
    void PressStart() {
        Tap("TitleCanvas/StartButton");
        if (MultiLanguageManager::instance->langSettingCanvas->activeSelf())
            Tap("MultiLanguageManager/LangSettingCanvas/Window/Panel/Language_0");
    }

private:
    bool typedName_ = false;
};
