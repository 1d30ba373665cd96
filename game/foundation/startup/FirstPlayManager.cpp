/*
 * Writes the first-launch flags and sound defaults in Awake, then either closes the start-up jobs
 * or opens the built-in book's first stage by itself. Awake runs before Start, so the flags are in
 * place when StartAsync begins to wait on the loading jobs. Both report through SetJob, which
 * moves the manager's own job from 0.25 to 1 in steps. The flags go through
 * PlayFabUserDataManager, while the sound defaults are written straight to Prefs.
 */
#include "game/foundation/startup/FirstPlayManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/catalogue/ui/UIStoryStageBookDetail.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"

namespace Tavrek::Story {

using engine::Prefs;

FirstPlayManager* FirstPlayManager::instance = nullptr;

// A negative id means that there is no job; Awake passes -1 when there is no MainGameFlow.
void FirstPlayManager::SetJob(int id, float progress) {
    if (SceneController::instance && id >= 0) SceneController::instance->UpdateJobProgress(id, progress);
}

// Without a SceneController a job counts as closed, since otherwise the polling loops in
// StartAsync would never end.
bool FirstPlayManager::JobClosed(int id) {
    return !SceneController::instance || SceneController::instance->ReadJobProgress(id) >= 1.f;
}

void FirstPlayManager::Awake() {
    // A copy runs every step too, then goes at the end of the frame.
    if (instance && instance != this) {
        engine::Destroy(&gameObject());
        engine::Debug::Log("FirstPlayManager already exists, destory object");
    } else {
        instance = this;
        engine::DontDestroyOnLoad(gameObject());
    }
    auto* flow = MainGameFlow::instance;
    const int job = flow ? flow->firstPlayManagerJobID : -1;
    if (Prefs::HasKey("ISFIRSTPLAY")) {
        isFirstPlay = false;
    } else {
        SetJob(job, 0.25f);
        // If PlayFabUserDataManager does not exist yet, nothing is written, "ISFIRSTPLAY" stays
        // absent and the next Awake takes this branch again.
        SetNotFirstPlay();
        if (!Prefs::HasKey("FinishChapter1Once") && PlayFabUserDataManager::instance)
            PlayFabUserDataManager::instance->PlayerPrefsSetInt("FinishChapter1Once", 0);
    }
    SetJob(job, 0.5f);
    // Hidden for a returning player, and also on a first play when the language index is not 0.
    if (m_firstPlayUI &&
        (!isFirstPlay || (MultiLanguageManager::instance && MultiLanguageManager::instance->ReadLangIndex() != 0)))
        m_firstPlayUI->SetActive(false);
    // The marker key makes these defaults a one-time step, so later launches do not overwrite what
    // the player has chosen.
    if (!Prefs::HasKey("SoundSettingAwake")) {
        Prefs::SetInt("SoundSettingAwake", 1);
        Prefs::SetInt("EnableMusic", 1);
        Prefs::SetInt("EnableSound", 1);
    }
}

void FirstPlayManager::OnDestroy() {
    // A later copy is destroyed as well, and must not clear the pointer to the kept instance.
    if (instance == this) instance = nullptr;
}

void FirstPlayManager::WriteNotFirstPlayFlags() {
    // The one key guards both values: a second call must not set "AdReward" back to 4 after it has
    // changed.
    if (Prefs::HasKey("ISFIRSTPLAY") || !PlayFabUserDataManager::instance) return;
    PlayFabUserDataManager::instance->PlayerPrefsSetInt("ISFIRSTPLAY", 1);
    PlayFabUserDataManager::instance->PlayerPrefsSetInt("AdReward", 4);
}

void FirstPlayManager::SetNotFirstPlay() {
    WriteNotFirstPlayFlags();
    if (instance && instance->m_firstPlayUI) instance->m_firstPlayUI->SetActive(false);
}

void FirstPlayManager::OnClick_DisableOfflineBookBtn() {
    WriteNotFirstPlayFlags();
    for (auto* button : {m_offlineBookBtn1.get(), m_offlineBookBtn2.get(), m_offlineBookBtn3.get()})
        if (button) button->interactable = false;
    if (m_firstPlayUI) m_firstPlayUI->SetActive(false);
}

void FirstPlayManager::Start() {
    // A later copy lives until the end of the frame; this test keeps it from starting the story a
    // second time.
    if (instance == this) StartAsync();
}

engine::Task<> FirstPlayManager::StartAsync() {
    auto* flow = MainGameFlow::instance;
    if (!flow) co_return;
    while (!JobClosed(flow->mainScreenLoadSceneJobID)) co_await engine::Delay(kPollMs);
    // Once chapter 1 has been finished no story is started from here, so the jobs belonging to
    // that start are closed at once. On the other path only firstPlayManagerJobID is moved in this
    // method.
    if (Prefs::GetInt("FinishChapter1Once", 0) != 0) {
        SetJob(flow->firstPlayManagerJobID, 1.f);
        SetJob(flow->BookDetailsJobID, 1.f);
        SetJob(flow->StoryListJobID, 1.f);
        SetJob(flow->CurrencyBarJobID, 1.f);
        SetJob(flow->StoryHandlerJobID, 1.f);
        for (int id : flow->StoryDownloadAssetsJobID) SetJob(id, 1.f);
        co_return;
    }
    while (!JobClosed(flow->mainScreenInitJobID) || !JobClosed(flow->closetAssestsDownloadJobID) ||
           !JobClosed(flow->affectionDisplayerSideStoriesAssestsDownloadJobID) ||
           !JobClosed(flow->stagesManagerAssetsDownloadJobID))
        co_await engine::Delay(kPollMs);
    auto* popup = engine::Popups::Get("UIPopupStoryStageBookDetails");
    auto* details = popup ? popup->GetComponent<UIStoryStageBookDetail>() : nullptr;
    if (!details) {
        engine::Debug::LogError("FirstPlayManager: the popup UIPopupStoryStageBookDetails has no book details");
        co_return;
    }
    // Stays 0 when the title data or the stage is not available, and the story is started all the
    // same.
    int energy = 0;
    if (auto* titleData = PlayFabTitleDataManager::instance)
        if (auto* stage = titleData->ReadStoryStagesData(kFirstStageID)) energy = stage->energyRequired;
    // Awaited before Show, so that the popup is filled when it appears; PlayStory follows after a
    // pause of kPollMs.
    co_await details->Init(kFirstBookID, kFirstStageID, energy, false, {});
    popup->Show();
    SetJob(flow->firstPlayManagerJobID, 0.75f);
    co_await engine::Delay(kPollMs);
    details->PlayStory();
    SetJob(flow->firstPlayManagerJobID, 1.f);
}

}  // namespace Tavrek::Story
