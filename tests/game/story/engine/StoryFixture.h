#pragma once
// A story scene with the interpreter, its handlers and recording windows that tap on their own,
// on a chapter script written by the test into a content folder of its own.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/tasks/MainThread.h"
#include "engine/core/Prefs.h"
#include "engine/core/scene/Resources.h"
#include "engine/io/FileUtil.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/scenes/story/StoryScene.h"
#include "game/stages/StagesManager.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/TimingHandler.h"
#include "game/story/reader/dialogue/UICharDialogWindow.h"
#include "game/story/reader/choices/UIChoiceWindow.h"
#include "game/story/reader/dialogue/UIEnterName.h"
#include "game/story/reader/dialogue/UINarratorDialogWindow.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace story_test {

using Tavrek::Story::Choice;
using Tavrek::Story::Plot;
using Tavrek::Story::StoryHandler;

// What the windows were shown, in order.
inline std::vector<std::string> shown;
// Windows tap at once (inside the row's dispatch) or on the next frame.
inline bool instantTaps = false;
// Dialogue windows tap on their own (off: the real window shows the line and waits, as the
// auto-play's tests need).
inline bool windowsTap = true;

inline void Tap() {
    if (instantTaps) StoryHandler::Instance()->NextPlot(1);
    else engine::MainThread::Post([] { StoryHandler::Instance()->NextPlot(1); });
}

template <class Window>
class RecordingDialogWindow : public Window {
public:
    void OnDialogExecute(Plot& plot) override {
        if (!windowsTap) Window::OnDialogExecute(plot);  // the real window shows and reveals the line
        shown.push_back(plot.Actor + ": " + ChoiceVarFunction::ReturnPlotLine(plot.Line, StoryHandler::Instance()->bookId()));
        if (windowsTap) Tap();
    }
};

class RecordingChoiceWindow : public Tavrek::Story::UI::UIChoiceWindow {
public:
    // Options to pick at the next menus, by index.
    std::deque<size_t> picks;
    // The menu being built: each option's label, "($)" when it costs diamonds.
    std::vector<std::string> options;
    void OnChoiceCreated(Choice& choice) override {
        const bool taken = engine::Prefs::GetInt(StoryHandler::Instance()->bookId() + "/Choice_" + choice.name, 0) > 0;
        options.push_back(choice.label + (choice.cost > 0 && !taken ? "($)" : ""));
        UIChoiceWindow::OnChoiceCreated(choice);
    }
    void OnChooseChoice(Plot& plot) override {
        UIChoiceWindow::OnChooseChoice(plot);
        std::string menu = "menu:";
        for (const auto& o : options) menu += " " + o;
        shown.push_back(menu);
        options.clear();
        if (picks.empty()) return;
        const size_t pick = picks.front();
        picks.pop_front();
        if (instantTaps) Pick(pick);
        else engine::MainThread::Post([this, pick] { Pick(pick); });
    }
    // Clicks option `index` of the open menu.
    void Pick(size_t index) { instantiatedChoices.at(index)->buyBtn->onClick.Invoke(); }
};

class RecordingEnterName : public Tavrek::Story::UI::UIEnterName {
public:
    void EnableUIEnterNameCanvas(bool stat) override {
        UIEnterName::EnableUIEnterNameCanvas(stat);
        if (!stat) return;
        shown.push_back("name prompt");
        engine::Prefs::SetString("PlayerName", "Mara");
        Tap();
    }
};

struct Row {
    std::string type, actor, line;
};

inline std::string ScriptJson(const std::vector<Row>& rows) {
    nlohmann::json json = nlohmann::json::array();
    for (size_t i = 0; i < rows.size(); ++i)
        json.push_back({{"id", 1000 - static_cast<int>(i)}, {"Type", rows[i].type}, {"Expression", ""},
                        {"Actor", rows[i].actor}, {"Line", rows[i].line}});
    return json.dump();
}
inline Row Cmd(std::string actor, std::string line) { return {"command", std::move(actor), std::move(line)}; }
inline Row Say(std::string actor, std::string line) { return {"dialog", std::move(actor), std::move(line)}; }

class StoryFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shown.clear();
        instantTaps = false;
        windowsTap = true;
        config.app.contentPath = content_.Path();
        // The cast's built-in skeletons, as the game's content has them.
        for (const char* name : {"Player", "Jun", "Ronin", "Aizen"})
            CopyResource(std::string("Offline1/") + name + "/CharacterSpineData_" + name);
        CopyResource("Characters/StandBy");
    }
    // A built-in resource of the game's content folder, copied into the test's.
    void CopyResource(const std::string& path) {
        const std::string from = std::string(TAVREK_SOURCE_DIR) + "/content/resources/" + path + ".json";
        const std::string to = content_.Path() + "/resources/" + path + ".json";
        engine::FileUtil::CreateDirectory(to.substr(0, to.rfind('/')));
        engine::FileUtil::WriteAllText(to, *engine::FileUtil::ReadAllText(from));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Resources::SetContentRoot("");
    }
    // The chapter of the built-in book "Offline1" in language 0 (resource name suffix allowed).
    void WriteChapter(const std::vector<Row>& rows, int chapter = 1, const std::string& suffix = "") {
        const std::string folder = content_.Path() + "/resources/Offline1/0";
        engine::FileUtil::CreateDirectory(folder);
        engine::FileUtil::WriteAllText(folder + "/" + std::to_string(chapter) + suffix + ".json", ScriptJson(rows));
    }
    // The story scene; more adds to it (panels, managers) before it is built, beforeEngine before the
    // story engine is.
    void BootStory(int chapter = 1, std::function<void(engine::Scene&)> more = {}) {
        Boot({{"Story", [this, more](engine::Scene& s) {
                   if (beforeEngine) beforeEngine(s);
                   auto& managers = s.CreateObject("Managers");
                   managers.AddComponent<SceneController>();
                   managers.AddComponent<MainGameFlow>();
                   managers.AddComponent<SystemController>();
                   managers.AddComponent<StagesManager>();
                   game::BuildStoryEngine(s);
                   auto& button = s.CreateObject("ButtonNext");
                   s.Find("StoryHandler")->GetComponent<Tavrek::Story::TimingHandler>()->buttonNext =
                       &button.AddComponent<engine::Button>();
                   button.SetActive(false);
                   auto& windows = s.CreateObject("Windows");
                   windows.AddComponent<RecordingDialogWindow<Tavrek::Story::UI::UICharDialogWindow>>();
                   windows.AddComponent<RecordingDialogWindow<Tavrek::Story::UI::UINarratorDialogWindow>>();
                   s.CreateObject("ChoiceWindow").AddComponent<RecordingChoiceWindow>();
                   windows.AddComponent<RecordingEnterName>();
                   if (more) more(s);
               }}});
        RunFrames(1);
        system().AssignBookID("Offline1");
        system().AssignChapterID(chapter);
        system().AssignMaxChapterID(12);
        system().AssignStoryStageID("stage_story_main_00" + std::to_string(chapter));
    }
    void Start() {
        MainGameFlow::instance->SetIntoStoryLoadingJobID();
        SceneController::instance->UpdateJobProgress(MainGameFlow::instance->StoryListJobID, 1.f);
        SceneController::instance->UpdateJobProgress(MainGameFlow::instance->CurrencyBarJobID, 1.f);
        story().StartStory("Offline1");
    }
    static SystemController& system() { return *SystemController::instance; }
    static StoryHandler& story() { return *StoryHandler::Instance(); }
    static engine::Button& buttonNext() {
        return *story().gameObject().GetComponent<Tavrek::Story::TimingHandler>()->buttonNext;
    }
    static RecordingChoiceWindow& choices() {
        return static_cast<RecordingChoiceWindow&>(*Tavrek::Story::UI::UIChoiceWindow::Instance());
    }
    // Ids of the rows played, in order.
    std::vector<int> Played() const {
        std::vector<int> ids;
        for (const auto& e : const_cast<StoryFixture*>(this)->logs().Entries())
            if (e.message.rfind("[Plot ", 0) == 0) ids.push_back(std::stoi(e.message.substr(6)));
        return ids;
    }

    // More of the story scene, built before the interpreter (objects found first by their type).
    std::function<void(engine::Scene&)> beforeEngine;
    testing_support::TempFolder content_;
};

}  // namespace story_test
