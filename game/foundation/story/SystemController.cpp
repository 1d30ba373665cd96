/*
 * Keeps the current book and chapter across scene loads and turns them into settings keys for the
 * reading position. Restarts write row 0 under those keys and then refresh the open screens.
 * During play, LateUpdate compares the story handler's row with the last one noted and saves on a
 * change, while pause and quit save directly. The done and messenger flags hold back these
 * ordinary saves; the messenger has its own save path.
 */
#include "game/foundation/story/SystemController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/catalogue/ui/UIBookDetails.h"
#include "game/catalogue/ui/UIStoryStageBookDetail.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/scenes/GameScenes.h"
#include "game/stages/StagesManager.h"
#include "game/story/engine/dispatch/StoryHandler.h"

using Tavrek::Story::StoryHandler;

SystemController* SystemController::instance = nullptr;

namespace {
// Writes go through the user-data manager and are dropped when there is none; GetRecordPlotID
// reads the local settings directly.
void SetInt(const std::string& key, int value) {
    if (PlayFabUserDataManager::instance) PlayFabUserDataManager::instance->PlayerPrefsSetInt(key, value);
}
void DeleteKey(const std::string& key) {
    if (PlayFabUserDataManager::instance) PlayFabUserDataManager::instance->PlayerPrefsDeleteKey(key);
}
}  // namespace

void SystemController::Awake() {
    if (instance && instance != this) {
        // Destroys the component alone, so anything else on the copy's object stays.
        engine::Destroy(this);
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void SystemController::OnDestroy() {
    // A destroyed copy must not clear the pointer to the kept instance.
    if (instance == this) instance = nullptr;
}

void SystemController::AssignBookID(const std::string& bookId) {
    // chapterID is not touched here, so the chapter of the new book has to be assigned separately.
    bookID = bookId;
    _doneStory = false;
    _isMessage = false;
}

int SystemController::GetChapterID() const {
    engine::Debug::Log("GetChapterID : " + std::to_string(chapterID));
    return chapterID;
}

void SystemController::DebugAssignChapterID(int chapterId) {
    chapterID = chapterId;
    SetInt(bookID + "_ChapterIndex", chapterId);
}

int SystemController::GetRecordPlotID(UIBookDetails*, int chapter) const {
    // Book "b1" and chapter 3 give "b1_Plot_Chapter_3"; the restarts build the same key, so the
    // format must change in all of them together.
    const std::string key = bookID + "_Plot_Chapter_" + std::to_string(chapter);
    const int value = engine::Prefs::GetInt(key, 0);
    engine::Debug::Log("GetRecordPlotID : " + key + " Plot ID : " + std::to_string(value));
    return value;
}

// ---- restarts ----

void SystemController::ResetRecordPlotID() {
    const int chapter = GetChapterID();
    const std::string key = bookID + "_Plot_Chapter_" + std::to_string(chapter);
    engine::Debug::Log("ResetRecordPlotID : " + key + " Plot ID : 0");
    SetInt(key, 0);
    DeleteKey(bookID + "_Watching_Chapter" + std::to_string(chapter));
    RefreshScreens(Restart::Chapter);
}

void SystemController::ClearRecordPlotID() {
    // Read before chapterID is set to 1 below. With chapter 3 current, chapters 1 to 3 are reset
    // and any saved row of chapter 4 stays.
    const int last = GetChapterID();
    for (int n = 1; n <= last; ++n) {
        const std::string key = bookID + "_Plot_Chapter_" + std::to_string(n);
        engine::Debug::LogWarning("ClearRecordPlotID : " + key + " Plot ID : 0");
        SetInt(key, 0);
        DeleteKey(engine::Format("{0}_Watching_Chapter{1}", bookID, n));
    }
    chapterID = 1;
    SetInt(bookID + "_ChapterIndex", 1);
    RefreshScreens(Restart::Book);
}

void SystemController::RefreshScreens(Restart restart) {
    if (auto* details = uIBookDetails.get()) {
        // A details screen without the stage component is reset, with 1 for a chapter restart and
        // 0 for a book restart; a stage screen is closed through its popup instead.
        if (!details->GetComponent<UIStoryStageBookDetail>()) {
            details->ResetUIData(restart == Restart::Chapter ? 1 : 0);
        } else if (auto* popup = details->GetComponent<engine::UIPopup>()) {
            popup->Hide();
            popup->gameObject().SetActive(false);
        }
    }
    if (StagesManager::instance && StagesManager::instance->IsAnyContainerActive())
        StagesManager::instance->RefreshStoryMapDisplay(false);
}

// ---- reading position ----

bool SystemController::InStoryScene() {
    // Callers use StoryHandler::Instance() without a null check, relying on the Exists test here.
    return engine::SceneManager::GetActiveScene().buildIndex() == game::StorySceneIndex && StoryHandler::Exists();
}

void SystemController::SaveRecord() {
    if (_doneStory || _isMessage) return;
    if (!InStoryScene()) return;
    StoryHandler::Instance()->SaveRecordPlotID(this, chapterID);
}

// The flag is ignored, so both pausing and resuming save.
void SystemController::OnApplicationPause(bool) { SaveRecord(); }

void SystemController::OnApplicationQuit() { SaveRecord(); }

void SystemController::LateUpdate() {
    if (_doneStory || _isMessage || !InStoryScene()) return;
    auto* story = StoryHandler::Instance();
    if (!story->playedARow()) return;  // before the first row the resume row is still unread
    // The handler is compared as well as the row: a reloaded story scene can stand on the same row
    // number under a new handler and still needs its save. Within one handler, staying on row 12
    // writes nothing more, and moving to 13 saves once.
    if (savedHandler_.get() == story && savedRow_ == story->plotIndex()) return;
    SaveRecord();
    NoteSaved();
}

void SystemController::NoteSaved() {
    savedHandler_ = StoryHandler::Instance();
    savedRow_ = StoryHandler::Instance()->plotIndex();
}

void SystemController::ReadyMessageStateAndSaveRecord() {
    // Set before the save, so LateUpdate makes no ordinary save while the messenger is open.
    _isMessage = true;
    SaveMessageRecord();
}

void SystemController::ExitMessageState() {
    // With the flag cleared LateUpdate saves again, but the row noted by the message save counts
    // as already saved until it changes.
    _isMessage = false;
    SaveMessageRecord();
}

void SystemController::SaveMessageRecord() {
    if (!InStoryScene()) return;
    StoryHandler::Instance()->SaveRecordMessagePlotID(this, chapterID);
    NoteSaved();  // the row before stays saved until play moves on
}

void SystemController::SaveGameRecordAndLoadScene() {
    // The -1 asks for a new loading job; without a SceneController the call does nothing.
    if (SceneController::instance) SceneController::instance->LoadScene(game::MainScreenIndex, -1);
}
