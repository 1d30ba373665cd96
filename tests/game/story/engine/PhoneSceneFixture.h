/*
 * Boots a story whose phone screens are real but whose character stage only records what it is
 * asked to do. SetUp leaves the scene building in beforeEngine, and BootWith then writes the rows
 * and boots, so SetUp has to come first. After that a test finds objects by path, taps them
 * through simulated input and reads the result from the captured screen or the recorded moves.
 */
#pragma once
// A story scene with the text boxes, the call screen and the messenger popup, characters whose
// stage moves are recorded (entering takes enterSeconds), and taps made through simulated input.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/headless/ScreenView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/popups/Popups.h"
#include "game/scenes/story/StoryPhoneScreens.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/engine/dialogue/DialogHandler.h"
#include "tests/game/story/engine/StoryFixture.h"

namespace story_test {

// Stands in for the character handler. Each move is logged as one string before any failure or
// delay, so an entrance that throws is still in the list.
class StageCharacters : public Tavrek::Story::CharactersHandler {
public:
    std::vector<std::string> moves;
    double enterSeconds = 0;
    bool failEntering = false;

    engine::Task<> ShowCharacter(std::string name, std::string expression, std::string line) override {
        moves.push_back("show " + name + " " + expression + " " + line);
        if (failEntering) throw std::runtime_error("no skeleton for " + name);
        // Delay takes milliseconds, so 0.5 becomes 500; at 0 the entrance ends without waiting.
        if (enterSeconds > 0) co_await engine::Delay(enterSeconds * 1000);
    }
    engine::Task<> HideCharacter() override {
        moves.push_back("hide");
        co_return;
    }
};

class PhoneSceneFixture : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        beforeEngine = [](engine::Scene& s) {
            s.CreateObject("Stage").AddComponent<StageCharacters>();
            game::BuildStoryPhoneScreens(engine::CreateCanvas(s, "StoryCanvas", 0));
            game::RegisterStoryPopups();
        };
    }
    void BootWith(const std::vector<Row>& rows) {
        // The list is shared beyond one boot, so lines from an earlier story would otherwise be
        // counted in the next.
        shown.clear();
        WriteChapter(rows);
        BootStory();
    }
    // The cast is valid only because SetUp puts a StageCharacters in the scene as the handler.
    static StageCharacters& stage() { return static_cast<StageCharacters&>(*Tavrek::Story::CharactersHandler::Instance()); }
    static Tavrek::Story::DialogHandler::DialogType mode() { return Tavrek::Story::DialogHandler::Instance()->dialogType; }
    static engine::GameObject& Find(const std::string& path) {
        for (auto* scene : engine::SceneManager::GetLoadedScenes())
            if (auto* found = scene->Find(path)) return *found;
        // Popups sit on a canvas of their own, searched after the loaded scenes.
        if (auto* found = engine::Popups::canvas().Find(path)) return *found;
        throw std::runtime_error("no object " + path);
    }
    // A tap through the input path; false when nothing there takes it.
    bool TapOn(const std::string& path) {
        // A wrong path throws in Find, so false means that the object exists but did not take the
        // tap.
        if (!engine::InputSimulator::Tap(Find(path))) return false;
        RunFrames(2);
        return true;
    }
    static bool Shows(const std::string& text) { return engine::ScreenView::Shows(engine::ScreenView::Capture(), text); }
};

}  // namespace story_test
