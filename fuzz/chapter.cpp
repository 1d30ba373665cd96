// A chapter script of the built-in book played headless in the story scene with its real reader
// windows: every line tapped, the first option of every menu picked, for a bounded number of frames.
#include <filesystem>

#include "engine/core/tasks/LargeStack.h"
#include "engine/core/Prefs.h"
#include "engine/ui/widgets/Button.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/scenes/story/StoryReaderScene.h"
#include "game/scenes/story/StoryScene.h"
#include "game/stages/StagesManager.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/TimingHandler.h"
#include "game/story/reader/dialogue/UICharDialogWindow.h"
#include "game/story/reader/choices/UIChoice.h"
#include "game/story/reader/choices/UIChoiceWindow.h"
#include "game/story/reader/dialogue/UINarratorDialogWindow.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

// Bounds scripts that never finish. With taps on every third frame, 240 frames give at most 80
// rounds of taps.
constexpr int kFrameBudget = 240;

// The content folder: the cast's built-in skeletons, and the script under test.
const std::string& Content() {
    // The lambda runs on the first call only, so the skeletons are copied once per process and
    // later inputs replace just the script.
    static const std::string content = [] {
        const std::string root = fuzz::ScratchFolder() + "/story-content";
        const std::string from = TAVREK_SOURCE_DIR "/content/resources/";
        for (std::string path : {"Offline1/Player/CharacterSpineData_Player", "Offline1/Jun/CharacterSpineData_Jun",
                                 "Offline1/Ronin/CharacterSpineData_Ronin", "Offline1/Aizen/CharacterSpineData_Aizen",
                                 "Characters/StandBy"}) {
            // The copy below does not create folders, so the parent must exist first. The listed
            // paths carry no extension; it is added when copying.
            std::filesystem::create_directories(std::filesystem::path(root + "/resources/" + path).parent_path());
            // Overwriting keeps a copy left in the folder from making copy_file throw.
            std::filesystem::copy_file(from + path + ".json", root + "/resources/" + path + ".json",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return root;
    }();
    return content;
}

// Order matters: the StoryHandler object looked up near the end is dereferenced unchecked, so the
// story engine has to be built before the button is attached to its TimingHandler.
void Build(engine::Scene& s) {
    auto& managers = s.CreateObject("Managers");
    managers.AddComponent<SceneController>();
    managers.AddComponent<MainGameFlow>();
    managers.AddComponent<SystemController>();
    managers.AddComponent<StagesManager>();
    game::BuildStoryEngine(s);
    game::BuildStoryReader(s);
    auto& button = s.CreateObject("ButtonNext");
    s.Find("StoryHandler")->GetComponent<Tavrek::Story::TimingHandler>()->buttonNext = &button.AddComponent<engine::Button>();
    // Starts hidden, and the frame loop clicks it only while it is active, so it has no effect
    // until something shows it.
    button.SetActive(false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tavrek::Story;
    fuzz::WriteFile(Content() + "/resources/Offline1/0/1.json", std::string_view(reinterpret_cast<const char*>(data), size));
    // Unlike a static engine, this one is built afresh for each input, so no scene state carries
    // over from the previous script.
    auto engine = fuzz::BootEngine(Build, Content());
    engine::RunOnLargeStack([&] {
        // One frame runs before the singletons are dereferenced below.
        engine->Step();
        auto& system = *SystemController::instance;
        system.AssignBookID("Offline1");
        system.AssignChapterID(1);
        system.AssignMaxChapterID(12);
        system.AssignStoryStageID("stage_story_main_001");
        MainGameFlow::instance->SetIntoStoryLoadingJobID();
        // Both jobs are reported at 1 by hand before the story starts. Their IDs are read only
        // after SetIntoStoryLoadingJobID has run.
        SceneController::instance->UpdateJobProgress(MainGameFlow::instance->StoryListJobID, 1.f);
        SceneController::instance->UpdateJobProgress(MainGameFlow::instance->CurrencyBarJobID, 1.f);
        StoryHandler::Instance()->StartStory("Offline1");
        auto* timing = StoryHandler::Instance()->gameObject().GetComponent<TimingHandler>();
        // Ends at the frame budget or as soon as the story is marked done, whichever comes first.
        for (int frame = 0; frame < kFrameBudget && !system._doneStory; ++frame) {
            engine->Step();
            // Taps fall on frames 2, 5, 8 and so on, leaving two steps without input between them
            // for the windows to advance.
            if (frame % 3 != 2) continue;
            if (UI::UINarratorDialogWindow::HasInstance()) UI::UINarratorDialogWindow::Instance()->OnClick();
            if (UI::UICharDialogWindow::HasInstance()) UI::UICharDialogWindow::Instance()->OnClick();
            if (timing && timing->buttonNext && timing->buttonNext->gameObject().activeSelf())
                timing->buttonNext->onClick.Invoke();
            if (UI::UIChoiceWindow::HasInstance()) {
                auto& choices = UI::UIChoiceWindow::Instance()->instantiatedChoices;
                // The list may be empty, and its first entry or that entry's button may be null,
                // so each is checked before the click.
                if (!choices.empty() && choices.front() && choices.front()->buyBtn) choices.front()->buyBtn->onClick.Invoke();
            }
        }
    });
    // The engine goes first, so settings written during its teardown are wiped too and the next
    // input starts with none.
    engine.reset();
    engine::Prefs::DeleteAll();
    return 0;
}
