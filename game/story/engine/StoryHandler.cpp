/*
 * Starts a chapter, reports its loading jobs as done, and saves the reading position. Both save
 * calls go through WritePlotRecord and differ just in the offset they pass.
 */
#include "game/story/engine/StoryHandler.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"

namespace Tavrek::Story {

namespace {
// Negative ids are skipped, as is everything when no scene controller exists.
void SetJob(int id, float progress) {
    if (SceneController::instance && id >= 0) SceneController::instance->UpdateJobProgress(id, progress);
}
}  // namespace

// The search covers a handler that is in the scene but has not registered itself yet.
bool StoryHandler::Exists() { return m_instance || engine::FindObjectOfType<StoryHandler>() != nullptr; }

// Contains no wait, so once running it goes through to the end: the handler job moves to a
// quarter, the download jobs close, then the handler job closes last.
engine::Task<> StoryHandler::StartStory(std::string bookId) {
    auto* flow = MainGameFlow::instance;
    if (flow) SetJob(flow->StoryHandlerJobID, 0.25f);
    bookId_ = std::move(bookId);
    const int chapter = SystemController::instance ? SystemController::instance->GetChapterID() : 0;
    engine::Debug::Log(engine::Format("StartStory {0} chapter {1}", bookId_, chapter));
    started_ = true;
    if (flow) {
        for (int id : flow->StoryDownloadAssetsJobID) SetJob(id, 1.f);
        SetJob(flow->StoryHandlerJobID, 1.f);
    }
    co_return;
}

void StoryHandler::SaveRecordPlotID(SystemController*, int chapterID) { WritePlotRecord(chapterID, 0); }

void StoryHandler::SaveRecordMessagePlotID(SystemController*, int chapterID) { WritePlotRecord(chapterID, -1); }

void StoryHandler::WritePlotRecord(int chapterID, int offset) {
    // The clamped value is kept, not just written. With 10 rows, index 12 becomes 9, and the
    // message save then stores 8. With no rows loaded the index becomes 0.
    plotIndex_ = std::clamp(plotIndex_, 0, std::max(plotCount_ - 1, 0));
    const int index = plotIndex_ + offset;
    const std::string key = bookId_ + "_Plot_Chapter_" + std::to_string(chapterID);
    engine::Debug::Log("SaveRecordPlotID : " + key + " Plot ID : " + std::to_string(index));
    if (PlayFabUserDataManager::instance) PlayFabUserDataManager::instance->PlayerPrefsSetInt(key, index);
}

}  // namespace Tavrek::Story
