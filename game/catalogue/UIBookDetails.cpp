#include "game/catalogue/UIBookDetails.h"

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/catalogue/UIStoryList.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/FirstPlayManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"

void UIBookDetails::AssignMaxChapter(int num) {
    m_maxChapterIndex = num;
    engine::Debug::Log("AssignMaxChapter m_maxChapterIndex : " + std::to_string(num));
}

bool UIBookDetails::IsResume() const {
    return engine::Prefs::HasKey(bookId + "_Watching_Chapter" + std::to_string(m_chapterIndex));
}

void UIBookDetails::ResetUIData(int _number) {
    if (_number <= 0) chapterTitle = "Chapter 1";
}

engine::Task<> UIBookDetails::PlayStory() {
    if (InternetManager::instance && !InternetManager::instance->CheckInternetConnection(false)) co_return;
    auto* flow = MainGameFlow::instance;
    auto* data = PlayFabUserDataManager::instance;
    if (!flow || !data) {
        engine::Debug::LogError("Play needs the main game flow and the player-data manager");
        co_return;
    }
    const bool resume = IsResume();
    if (engine::Prefs::GetInt("FinishChapter1Once", 0) != 0 && SceneController::instance) {
        flow->BookDetailsJobID = SceneController::instance->StartNewLoadingJob();
        flow->SetIntoStoryLoadingJobID();
    }
    if (!resume && data->ReadRewardItemAmount("currency_energy") < energyPrice) {
        flow->StopStoryLoadingJobID();
        if (SceneController::instance) SceneController::instance->UpdateJobProgress(flow->BookDetailsJobID, 1.f);
        engine::Debug::LogWarning("Not enough energy to play " + bookId);
        co_return;
    }
    const bool paid = resume || energyPrice <= 0 ||
                      co_await data->ModifyRewardItem("currency_energy", -energyPrice, false, "Story");
    if (!paid) {
        flow->StopStoryLoadingJobID();
        if (SceneController::instance) SceneController::instance->UpdateJobProgress(flow->BookDetailsJobID, 1.f);
        co_return;
    }
    Tavrek::Story::FirstPlayManager::SetNotFirstPlay();
    data->PlayerPrefsSetInt(bookId + "_Watching_Chapter" + std::to_string(m_chapterIndex), 1);
    data->PlayerPrefsSetInt(bookId + "_ChapterIndex", m_chapterIndex);
    if (auto* popup = engine::Popups::Get("UIPopupSelectStory")) {
        if (auto* list = popup->GetComponent<UIStoryList>()) list->OnClick();
    }
    if (auto* own = GetComponent<engine::UIPopup>()) own->Hide();
    if (SceneController::instance) SceneController::instance->UpdateJobProgress(flow->BookDetailsJobID, 1.f);
}
