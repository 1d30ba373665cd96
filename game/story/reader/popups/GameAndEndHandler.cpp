/*
 * Opens the popups around a chapter on request and, at scene start, fills the writer's note and
 * reports a chapter begun at its first row. The book's texts and the recorded row come from
 * SystemController; a popup whose reference is unset is skipped.
 */
#include "game/story/reader/popups/GameAndEndHandler.h"

#include "engine/core/Debug.h"
#include "game/foundation/story/SystemController.h"
#include "game/services/FacebookAnalyticsManager.h"

namespace Tavrek::Story::UI {

void GameAndEndHandler::Start() {
    ShowWriteSpeech();
    CheckBookView();
}

void GameAndEndHandler::ShowEndChapter() {
    if (auto* popup = uIPopupEndChapter.get()) {
        // The texts are set while the popup is still to be activated, so it does not appear with
        // old wording.
        popup->AssignPopupText();
        popup->gameObject().SetActive(true);
    }
    engine::Debug::Log("ShowEndChapter");
    // Set even when no popup is assigned, so it records that the chapter end was requested.
    endChapterShown = true;
}

void GameAndEndHandler::ShowEndChapterRewardBonus() {
    if (auto* popup = uIPopupRewardBonus.get()) popup->gameObject().SetActive(true);
    engine::Debug::Log("ShowEndChapterRewardBonus");
}

void GameAndEndHandler::ShowNotEnoughGemsUI() {
    if (auto* panel = uINotEnoughGems.get()) panel->SetActive(true);
}

// Fills the note's texts but does not activate its object; the row is read only for the log.
void GameAndEndHandler::ShowWriteSpeech() {
    auto* system = SystemController::instance;
    if (!system) return;
    if (auto* note = uIPopupWriterSpeech.get()) {
        note->AssignBookInfo(system->book_desc);
        note->AssignBookAuthor(system->book_author);
    }
    const int row = system->GetRecordPlotID(nullptr, system->chapterID);
    engine::Debug::Log("ShowWriteSpeech" + std::to_string(system->chapterID) + " " + std::to_string(row));
}

void GameAndEndHandler::CheckBookView() {
    auto* system = SystemController::instance;
    // Row 0 means nothing past the start is recorded. A chapter resumed at row 12 sends no event,
    // while one reopened at row 0 sends it again.
    if (system && system->GetRecordPlotID(nullptr, system->chapterID) == 0)
        FacebookAnalyticsManager::StartBookChapter(system->book_name, system->chapterID);
}

}  // namespace Tavrek::Story::UI
