#include "game/catalogue/UIStoryStageBookDetail.h"

#include "engine/core/Debug.h"
#include "game/foundation/startup/AddressDeleteManager.h"
#include "game/foundation/story/SystemController.h"

engine::Task<> UIStoryStageBookDetail::Init(std::string _bookId, std::string _stageID, int _energyRequired, bool,
                                            std::function<void()> finishStoryFetchCallback) {
    bookId = std::move(_bookId);
    const auto cut = _stageID.find_last_of('_');
    try {
        m_chapterIndex = std::stoi(cut == std::string::npos ? _stageID : _stageID.substr(cut + 1));
    } catch (const std::exception&) {
        engine::Debug::LogError("Story stage " + _stageID + " does not end in a chapter number");
        co_return;
    }
    if (bookId.find("Offline") != std::string::npos) {
        AssignMaxChapter(kOfflineChapterCount);
    } else {
        // Server books list their chapters with the content-server client.
        AssignMaxChapter(m_chapterIndex);
        if (finishStoryFetchCallback) finishStoryFetchCallback();
    }
    if (auto* system = SystemController::instance) {
        system->AssignUIBookDetails(this);
        system->AssignBookID(bookId);
        system->AssignChapterID(m_chapterIndex);
        system->AssignMaxChapterID(m_maxChapterIndex);
        system->AssignStoryStageID(_stageID);
    }
    if (auto* records = Tavrek::AddressDeleteManager::instance) records->InitNowAddressRecordData(bookId, m_chapterIndex);
    energyPrice = _energyRequired;
    co_return;
}
