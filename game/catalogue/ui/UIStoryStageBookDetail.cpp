/*
 * Fills the details page of one story stage and animates its toast. Init takes the chapter number
 * from the stage id, gets the chapter count from the server or the built-in shelf, publishes the
 * selection to the system controller and then fills either the normal page or the affection-reward
 * notice. The fetch suspends Init, so the page is completed later for online books. Rewards come
 * from the title data, and their claimed state from the stages manager. Layout is redone when the
 * screen size changes.
 */
#include "game/catalogue/ui/UIStoryStageBookDetail.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/layout/Screen.h"
#include "game/catalogue/TranslatedText.h"
#include "game/catalogue/ui/UIOfflineBookshelf.h"
#include "game/foundation/startup/AddressDeleteManager.h"
#include "game/foundation/startup/Config.h"
#include "game/foundation/story/SystemController.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/RewardItemIcon.h"
#include "game/stages/StagesManager.h"
#include "game/stages/StageNumber.h"

namespace {

// "Offline1" chapters past this one have no chapter heading.
constexpr int kLastHeadedChapter = 47;
// Vertical distance the toast travels from its resting position at 0.
constexpr float kToastShift = -300.f;

bool IsOffline(const std::string& bookId) { return bookId.find("Offline") != std::string::npos; }

bool IsStageFinished(const std::string& stageID) {
    return StagesManager::instance && StagesManager::instance->IsStageFinished(stageID);
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

engine::Task<> UIStoryStageBookDetail::Init(std::string _bookId, std::string _stageID, int _energyRequired,
                                            bool _isAffectionRewardRestartPopup,
                                            std::function<void()> finishStoryFetchCallback) {
    bookDetailsType = 1;
    stageID = _stageID;
    // A stage id without a number becomes -1 and ends Init here, before the system controller or
    // the page texts are touched.
    const int chapter = StageNumber(_stageID).value_or(-1);
    if (chapter < 0) {
        engine::Debug::LogError("Story stage " + _stageID + " does not end in a chapter number");
        co_return;
    }
    m_chapterIndex = chapter;
    // Hidden until its new text is in place, so the previous chapter's description doesn't show
    // during the fetch; an early return leaves it hidden.
    if (m_chapterDesc) m_chapterDesc->gameObject().SetActive(false);
    m_bookId = _bookId;
    _isOnline = !IsOffline(m_bookId);

    auto config = Tavrek::Story::Config::Instance();
    auto chapters = std::make_shared<ChapterList>(m_bookId, config ? config->api.url : std::string());
    int chapterCount = 0;
    if (_isOnline) {
        // A failed fetch is logged and ends Init without calling the callback, so a caller can't
        // rely on the callback as a sign that Init is over.
        try {
            co_await chapters->Fetch();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("The chapters of ") + m_bookId + " could not be fetched: " + e.what());
            co_return;
        }
        // Runs as soon as the fetch returns, even when it brought no documents, and before the
        // page is filled.
        if (finishStoryFetchCallback) finishStoryFetchCallback();
        if (!chapters->documents) co_return;
        chapterCount = static_cast<int>(chapters->documents->size());
    } else if (auto* shelf = Tavrek::Story::UI::UIOfflineBookshelf::instance) {
        chapterCount = shelf->GetOfflineBookChapterCount(m_bookId);
    }
    AssignMaxChapter(chapterCount);

    // Looked up after the fetch, so no pointer to the controller is held across the wait.
    auto* system = SystemController::instance;
    if (system) {
        system->AssignUIBookDetails(this);
        system->AssignBookID(m_bookId);
        system->AssignChapterID(chapter);
        system->AssignMaxChapterID(chapterCount);
        system->AssignStoryStageID(stageID);
    }
    if (auto* records = Tavrek::AddressDeleteManager::instance) records->InitNowAddressRecordData(m_bookId, chapter);
    requiredTicketAmount = _energyRequired;

    if (system) {
        // The mere presence of the key selects resume; its value isn't read.
        const bool resume = engine::Prefs::HasKey(WatchingKey(m_bookId, chapter));
        ShowPlayState(resume, IsStageFinished(stageID)
                                  ? TranslatedOr("BK_BookDetails_PlayBtn_RestartChapter", "Restart Chapter")
                                  : TranslatedOr("BK_BookDetails_PlayBtn_StartChapter", "Start Chapter"));
        // Copies the label that playText holds after ShowPlayState, so this must follow that call.
        // Exactly one of the two labels is then active.
        if (resume && playResumeText) playResumeText->text = playText ? std::string(playText->text) : std::string();
        if (playText) playText->gameObject().SetActive(!resume);
        if (playResumeText) playResumeText->gameObject().SetActive(resume);
    }

    ReplaceStoryList();
    SetAffectionMode(_isAffectionRewardRestartPopup);

    if (_isAffectionRewardRestartPopup) {
        if (auto* display = affectionRewardLockedDescText ? affectionRewardLockedDescText->GetComponent<LanguageDisplay>() : nullptr) {
            const int order = StagesManager::instance ? StagesManager::instance->GetMainStoryStageOrder(stageID)
                                                      : StageNumber(stageID).value_or(-1);
            // The listener captures this reference and the number instead of the page, and checks
            // the reference before use.
            engine::Ref<engine::Text> desc = affectionRewardLockedDescText;
            display->onRefreshedText.RemoveOwner(this);  // one listener, however often Init runs
            // The refreshed text serves as the format string and the listener puts the stage order
            // into it. It has to be attached before ForceUpdateDisplay, or that refresh would
            // leave the placeholder unfilled.
            display->onRefreshedText.Add([desc, order] {
                if (desc) desc->text = engine::Format(std::string(desc->text), engine::Format("{0:00}", order));
            }, this);
            display->ForceUpdateDisplay();
        }
    } else {
        if (m_chapterTitleText) {
            engine::Debug::Log("m_bookId:" + m_bookId);
            // "Offline1" shows the heading for chapters up to and including 47; chapter 48 and
            // other books hide it. The text is set either way.
            const bool headed = m_bookId == "Offline1" && chapter <= kLastHeadedChapter;
            m_chapterTitleText->gameObject().SetActive(headed);
            m_chapterTitleText->text = MultiLanguageManager::instance
                                           ? engine::Format(MultiLanguageManager::instance->ReadContent("BK_BookDetails_ChTitle_NoMaxChapter"), chapter)
                                           : "Chapter " + std::to_string(chapter);
        }
        if (_isOnline) {
            // Chapters count from 1: of five records, chapter 5 reads element 4, while 0 and 6 are
            // logged and end Init with the description still hidden and the rewards unfilled. The
            // documents pointer can't be null here, because the online branch above returned in
            // that case.
            if (chapter < 1 || static_cast<size_t>(chapter) > chapters->documents->size() ||
                !(*chapters->documents)[static_cast<size_t>(chapter - 1)]) {
                engine::Debug::LogError(engine::Format("The chapter list of {0} has no chapter {1}", m_bookId, chapter));
                co_return;
            }
            const auto& record = *(*chapters->documents)[static_cast<size_t>(chapter - 1)];
            if (m_chapterDesc) m_chapterDesc->text = record.desc;
            if (m_bookTitleText) m_bookTitleText->text = record.title;
        } else if (auto* shelf = Tavrek::Story::UI::UIOfflineBookshelf::instance) {
            // The shelf returns an empty string for a missing chapter, so unlike the online branch
            // this one carries on to the rewards.
            if (m_chapterDesc) m_chapterDesc->text = shelf->GetOfflineBookChapterDesc(m_bookId, chapter);
            if (m_bookTitleText) m_bookTitleText->text = shelf->GetOfflineBookChapterTitle(m_bookId, chapter);
        }
        if (m_chapterDesc) m_chapterDesc->gameObject().SetActive(true);
        FillRewards();
    }

    // Puts the toast back at its resting height and keeps its horizontal position.
    if (toastMessageRT) toastMessageRT->SetAnchoredPosition({toastMessageRT->anchoredPosition().x, 0});
    if (debugAddAffection) {
        // Removing this page's listener first keeps repeated Init calls from stacking up refreshes
        // on one click.
        debugAddAffection->onClick.RemoveOwner(this);
        debugAddAffection->onClick.Add([] {
            if (StagesManager::instance) StagesManager::instance->RefreshStoryMapDisplay(false);
        }, this);
    }
}

void UIStoryStageBookDetail::SetAffectionMode(bool affection) {
    if (affection) {
        if (m_bookTitleText) m_bookTitleText->gameObject().SetActive(false);
        if (m_chapterDesc) m_chapterDesc->gameObject().SetActive(false);
        Show(rewardBar.get(), false);
        if (rewardIconParent) rewardIconParent->gameObject().SetActive(false);
    }
    Show(affectionRewardLockedTitle.get(), affection);
    if (affectionRewardLockedDescText) affectionRewardLockedDescText->gameObject().SetActive(affection);
}

void UIStoryStageBookDetail::FillRewards() {
    auto* titleData = PlayFabTitleDataManager::instance;
    auto* row = titleData ? titleData->ReadStoryStagesData(stageID) : nullptr;
    // A stage without a row and a row without rewards are treated alike: the bar and the icons are
    // hidden and nothing else is changed.
    const bool any = row && !row->firstClearReward.empty();
    Show(rewardBar.get(), any);
    if (rewardIconParent) rewardIconParent->gameObject().SetActive(any);
    if (!any) return;
    const bool claimed = StagesManager::instance && StagesManager::instance->IsStageFirstTimeRewardClaimed(stageID);
    if (rewardBarLD) {
        // The key must be set before the forced update below, which displays the text for it.
        rewardBarLD->queryKey = claimed ? "BK_BookDetails_RewardBar_Claimed" : "BK_BookDetails_RewardBar_NotClaimed";
        if (!rewardBarLD->enabled()) rewardBarLD->SetEnabled(true);
        rewardBarLD->ForceUpdateDisplay();
    }
    for (size_t i = 0; i < rewardIconSlots.size(); ++i) {
        auto* slot = rewardIconSlots[i].get();
        if (!slot) continue;
        // Slots and rewards are paired by index: with three slots and one reward, slot 0 gets the
        // icon and slots 1 and 2 are switched off. Rewards beyond the last slot aren't shown.
        if (i >= row->firstClearReward.size()) {
            slot->SetActive(false);
            continue;
        }
        slot->SetActive(true);
        auto& icon = engine::Instantiate(rewardIconObj, slot);
        if (auto* reward = icon.GetComponentInChildren<RewardItemIcon>(true))
            reward->Init(row->firstClearReward[i].rewardID, row->firstClearReward[i].maxAmont, claimed);
    }
}

void UIStoryStageBookDetail::Update() {
    if (engine::Screen::SizeChangedSince(lastScreenWidth, lastScreenHeight)) FixLayout();
}

void UIStoryStageBookDetail::FixLayout() {
    // The parent's layout comes first because the icon widths are taken from its height.
    if (rewardIconParent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rewardIconParent);
    FixRewardIconsLayout();
}

engine::Routine UIStoryStageBookDetail::IEFixRewardIconsLayout() {
    // Waits for the end of the frame so that the height is read after the frame's layout work. The
    // parent may vanish meanwhile, hence the check after the wait.
    co_await engine::WaitForEndOfFrame();
    if (!rewardIconParent) co_return;
    const float side = rewardIconParent->rect().height;
    for (auto& element : rewardIconSlotsLayoutElement) {
        if (!element) continue;
        // Minimum and preferred width both equal the parent's height, which asks for square slots.
        element->SetMinWidth(side);
        element->SetPreferredWidth(side);
    }
}

engine::Routine UIStoryStageBookDetail::IESlideToast(float from, float to) {
    constexpr float kSeconds = 0.3f;
    // Linear movement by elapsed time: from 0 to -300, the toast is at -150 after 0.15 s. The loop
    // stops before reaching the end value exactly, so the line after it sets the final position.
    for (float t = 0; t < kSeconds; t += engine::Time::deltaTime()) {
        if (toastMessageRT)
            toastMessageRT->SetAnchoredPosition({toastMessageRT->anchoredPosition().x, from + (to - from) * t / kSeconds});
        co_await engine::NextFrame();
    }
    if (toastMessageRT) toastMessageRT->SetAnchoredPosition({toastMessageRT->anchoredPosition().x, to});
}

engine::Routine UIStoryStageBookDetail::IEToast() {
    co_await engine::WaitForSeconds(0.2f);
    // Each slide is awaited, so the steps don't overlap: 0.2 s delay, 0.3 s out, 5 s on display
    // and 0.3 s back, about 5.8 s in all.
    co_await StartRoutine(IESlideToast(0, kToastShift));
    co_await engine::WaitForSeconds(5.f);
    co_await StartRoutine(IESlideToast(kToastShift, 0));
}

void UIStoryStageBookDetail::Debug_FinishStoryStage() {
    if (auto* stages = StagesManager::instance) {
        // The stage is marked before the map is refreshed, so the refresh can take the new state
        // into account. The popup closes even without a stages manager.
        stages->SetStageFinished(stageID, true);
        stages->RefreshStoryMapDisplay(false);
    }
    if (auto* popup = GetComponent<engine::UIPopup>()) popup->Hide();
}
