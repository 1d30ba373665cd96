#include "game/catalogue/ui/UIBookDetails.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "game/catalogue/TranslatedText.h"
#include "game/catalogue/ui/UIOfflineBookshelf.h"
#include "game/catalogue/ui/UIStoryList.h"
#include "game/economy/IAPPackPopup.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/AddressDeleteManager.h"
#include "game/foundation/startup/FirstPlayManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/home/PopupError.h"
#include "game/services/AdMobManager.h"
#include "game/services/FirebaseManager.h"
#include "game/stages/TutorialManager.h"
#include "game/story/engine/affection/HalvgardStoryEndHandler.h"
#include "game/story/reader/popups/UIPopupRestartBook.h"

using engine::Prefs;
using Tavrek::Story::UI::UIOfflineBookshelf;
using Tavrek::Story::UI::UIStoryList;

namespace {

// The main story's last chapter never sets the mid-chapter flag.
constexpr int kMainStoryFinalChapter = 24;
constexpr int kNumberCapAfterStoryEnd = 25;

bool IsOffline(const std::string& bookId) { return bookId.find("Offline") != std::string::npos; }

void SetInt(const std::string& key, int value) {
    if (auto* data = PlayFabUserDataManager::instance) data->PlayerPrefsSetInt(key, value);
    else Prefs::SetInt(key, value);
}

void SetJob(int id, float progress) {
    if (SceneController::instance && id >= 0) SceneController::instance->UpdateJobProgress(id, progress);
}

}  // namespace

void UIBookDetails::AssignMaxChapter(int _num) {
    m_maxChapterIndex = _num;
    engine::Debug::Log("AssignMaxChapter m_maxChapterIndex : " + std::to_string(_num));
}

engine::Task<> UIBookDetails::Init(std::shared_ptr<ChapterList> list, std::string bookId) {
    bookDetailsType = 0;
    auto* shelf = UIOfflineBookshelf::instance;
    std::shared_ptr<Tavrek::Story::OfflineBook> offlineBook;
    if (IsOffline(bookId) && shelf) offlineBook = shelf->GetOfflineBook(bookId);
    if (m_chapterDesc) m_chapterDesc->gameObject().SetActive(false);
    m_chapterList = list;
    m_bookId = bookId;
    const bool storyEnded = HalvgardStoryEndHandler::ReadStoryEnded();

    int chapter = 1;
    const std::string indexKey = bookId + "_ChapterIndex";
    if (Prefs::HasKey(indexKey)) {
        chapter = Prefs::GetInt(indexKey);
        engine::Debug::Log(engine::Format("Saved chapter {0}, maximum chapter {1}", chapter, m_maxChapterIndex));
        if (chapter >= m_maxChapterIndex) chapter = m_maxChapterIndex;
    } else {
        SetInt(indexKey, 1);
    }

    if (offlineBook && chapter >= 1 && static_cast<size_t>(chapter) <= offlineBook->coverArr.size()) {
        if (auto& picture = offlineBook->coverArr[static_cast<size_t>(chapter - 1)]) {
            if (bookCover_Large) bookCover_Large->sprite = picture;
            if (bookCover_LargeARF && picture->height() > 0)
                bookCover_LargeARF->aspectRatio = picture->width() / picture->height();
        }
    }
    m_chapterIndex = chapter;

    auto* system = SystemController::instance;
    if (system) {
        system->AssignUIBookDetails(this);
        system->AssignBookID(m_bookId);
        system->AssignChapterID(chapter);
        const bool offline = IsOffline(bookId);
        system->AssignMaxChapterID(offline ? (shelf ? shelf->GetOfflineBookChapterCount(bookId) : 0) : m_maxChapterIndex);
        if (auto* records = Tavrek::AddressDeleteManager::instance) records->InitNowAddressRecordData(bookId, chapter);
        _isOnline = !offline;
    }
    requiredTicketAmount = bookId == "Offline1" ? kOfflineMainStoryPrice : kServerBookPrice;

    if (system) {
        if (system->GetRecordPlotID(this, chapter) > 0) SetInt(WatchingKey(bookId, chapter), 1);
        ShowPlayState(Prefs::HasKey(WatchingKey(bookId, chapter)),
                      TranslatedOr("BK_BookDetails_PlayBtn_StartChapter", "Start Chapter"));
    }

    // The server's chapter record is asked for once; the page only waits for it.
    if (list) {
        engine::Debug::LogWarning(engine::Format("No content-server client to fetch books/{0}/chapters/{1}", bookId, chapter));
        co_await engine::Yield();
    }

    const int shown = storyEnded ? std::clamp(chapter, 0, kNumberCapAfterStoryEnd) : chapter;
    if (m_chapterTitleText) {
        m_chapterTitleText->text = MultiLanguageManager::instance
                                       ? engine::Format(MultiLanguageManager::instance->ReadContent("BK_BookDetails_ChTitle_NoMaxChapter"), shown)
                                       : "Chapter " + std::to_string(shown);
    }
    ReplaceStoryList();

    if (list) {
        if (!list->documents || chapter < 1 || static_cast<size_t>(chapter) > list->documents->size() ||
            !(*list->documents)[static_cast<size_t>(chapter - 1)]) {
            engine::Debug::LogError(engine::Format("The chapter list of {0} has no chapter {1}", bookId, chapter));
            co_return;
        }
        if (m_chapterDesc) m_chapterDesc->text = (*list->documents)[static_cast<size_t>(chapter - 1)]->desc;
    } else if (IsOffline(bookId) && shelf) {
        if (m_chapterDesc) m_chapterDesc->text = shelf->GetOfflineBookChapterDesc(bookId, chapter);
        if (m_bookTitleText) m_bookTitleText->text = shelf->GetOfflineBookChapterTitle(bookId, chapter);
    }
    if (m_chapterDesc) m_chapterDesc->gameObject().SetActive(true);
}

void UIBookDetails::ShowPlayState(bool resume, const std::string& newLabel) {
    isContinueStory = resume;
    if (resume) {
        if (playText) playText->text = TranslatedOr("BK_BookDetails_PlayBtn_Resume", "Resume");
    } else {
        if (playText) playText->text = newLabel;
        if (playTicketAmountText) playTicketAmountText->text = std::to_string(requiredTicketAmount);
    }
    if (playTicketIcon) playTicketIcon->SetActive(!resume);
}

void UIBookDetails::ReplaceStoryList() {
    ClearUIStoryList();
    uIStoryList = ShowPopup<UIStoryList>("UIPopupSelectStory", {m_bookId, m_chapterIndex});
}

void UIBookDetails::ClearUIStoryList() {
    if (auto* list = uIStoryList.get()) engine::Destroy(list->gameObject());
    uIStoryList = nullptr;
}

void UIBookDetails::SetButtonsInteractable(bool interactable) {
    if (playButton) playButton->interactable = interactable;
    if (backButton) backButton->interactable = interactable;
}

void UIBookDetails::OnPlayButtonClicked() {
    AudioManager::PlayClick();
    PlayStory();
}

void UIBookDetails::OnClick_BackButton() { AudioManager::PlayClick(); }

void UIBookDetails::OnClick_RestartBtn(bool restartChapterOnly) {
    AudioManager::PlayClick();
    auto* popup = engine::Popups::GetNewInstance("UIPopupRestartBook");
    if (!popup) return;
    popup->Show();
    if (restartChapterOnly)
        if (auto* restart = popup->GetComponent<Tavrek::Story::UI::UIPopupRestartBook>()) restart->RestartChapter();
}

void UIBookDetails::ResetUIData(int _number) {
    if (_number <= 0 && m_chapterTitleText) m_chapterTitleText->text = "Chapter 1";
    Init(nullptr, m_bookId);
    if (m_chapterDesc) m_chapterDesc->gameObject().SetActive(true);
}

void UIBookDetails::TestSkipToChapter(int _num) { SetInt(m_bookId + "_ChapterIndex", _num); }

void UIBookDetails::ShowSpendFailed() {
    auto* data = PlayFabUserDataManager::instance;
    if (data && data->ReadRewardItemAmount("currency_energy") < requiredTicketAmount) {
        IAPPackPopup::notEnoughType = 1;
        if (IAPPackPopup::instance) IAPPackPopup::instance->EnablePopup(true, false);
    } else if (PopupError::instance) {
        PopupError::instance->EnableGeneralErrorPopup(true);
    }
}

engine::Task<> UIBookDetails::PlayStory() {
    if (TutorialManager::instance) TutorialManager::instance->ProgressTutorialIfActive("EnterStory", 2);
    SetButtonsInteractable(false);
    if (InternetManager::instance && !InternetManager::instance->CheckInternetConnection(false)) {
        SetButtonsInteractable(true);
        co_return;
    }
    auto* flow = MainGameFlow::instance;
    auto* data = PlayFabUserDataManager::instance;
    auto* own = GetComponent<engine::UIPopup>();
    if (!isContinueStory && (!data || data->ReadRewardItemAmount("currency_energy") < requiredTicketAmount)) {
        if (flow) {
            flow->StopStoryLoadingJobID();
            // The page's own job too, or the loading screen would wait for it.
            SetJob(flow->BookDetailsJobID, 1.f);
        }
        SetButtonsInteractable(true);
        IAPPackPopup::notEnoughType = 1;
        if (IAPPackPopup::instance) IAPPackPopup::instance->EnablePopup(true, false);
        if (own) own->Hide();
        co_return;
    }

    const std::string levelName = m_bookId == "Offline1" && SystemController::instance
                                      ? SystemController::instance->storyStageID
                                      : m_bookId + "_" + std::to_string(m_chapterIndex);
    if (FirebaseManager::instance) FirebaseManager::instance->LogEvent("level_start", {{"level_name", levelName}});
    Tavrek::Story::FirstPlayManager::SetNotFirstPlay();

    if (flow && Prefs::GetInt("FinishChapter1Once", 0) != 0 && SceneController::instance) {
        flow->BookDetailsJobID = SceneController::instance->StartNewLoadingJob();
        flow->SetIntoStoryLoadingJobID();
    }
    const int job = flow ? flow->BookDetailsJobID : -1;

    if (!isContinueStory) {
        SetJob(job, 0.25f);
        engine::Debug::Log("Use Ticket To Play Story");
        const bool paid = co_await data->ModifyRewardItem("currency_energy", -requiredTicketAmount, false, "Story");
        if (!paid) {
            engine::Debug::LogWarning("The energy for " + m_bookId + " could not be spent");
            if (flow) flow->StopStoryLoadingJobID();
            SetJob(job, 1.f);
            SetButtonsInteractable(true);
            ShowSpendFailed();
            if (own) own->Hide();
            co_return;
        }
        if (HalvgardStoryEndHandler::ReadStoryEnded()) HalvgardStoryEndHandler::ClearHalvgardStoryEnd();
        SetInt(WatchingKey(m_bookId, m_chapterIndex), 1);
        const std::string seenKey = engine::Format("Seen_{0}_Chapter{1}", m_bookId, m_chapterIndex);
        if (!Prefs::HasKey(seenKey)) SetInt(seenKey, 1);
        SetJob(job, 0.75f);
        isContinueStory = true;
    }

    co_await SetMiddleChapterAdFlag();

    if (auto* ads = AdMobManager::instance)
        for (int placement = 0; placement < AdMobManager::kInterstitialPlacements; ++placement)
            if (!ads->IsInterstitialAdReady(placement)) ads->CreateAndLoadInterstitialAd(placement);

    SetInt(m_bookId + "_ChapterIndex", m_chapterIndex);
    if (auto* list = uIStoryList.get()) list->OnClick(nullptr);
    else engine::Debug::LogError("The book details of " + m_bookId + " have no story list");
    // The page sits on the persistent popup canvas: it goes out of the way of the story.
    if (own) own->Hide();
    SetJob(job, 1.f);
}

engine::Task<> UIBookDetails::SetMiddleChapterAdFlag() {
    const int ch = m_chapterIndex;
    if (m_bookId == "Offline1" &&
        ((Prefs::GetInt("Offline1_MaximumFinishedChapter", 0) < 3 && ch >= 1 && ch <= 3) || ch == kMainStoryFinalChapter)) {
        Prefs::DeleteKey("MiddleChapterAdNotPlayed");
        co_return;
    }
    std::shared_ptr<Tavrek::Story::Story> story;
    if (auto* list = uIStoryList.get(); list && list->collection && list->collection->documents &&
                                        !list->collection->documents->empty())
        story = list->collection->documents->back();
    if (!story) story = std::make_shared<Tavrek::Story::Story>();
    co_await story->LoadPlots(m_bookId, ch, _isOnline);
    const int rows = story->plots ? static_cast<int>(story->plots->size()) : 0;
    const int saved = SystemController::instance ? SystemController::instance->GetRecordPlotID(this, ch) : 0;
    if (saved >= rows / 2) Prefs::DeleteKey("MiddleChapterAdNotPlayed");
    else Prefs::SetInt("MiddleChapterAdNotPlayed", 1);
}
