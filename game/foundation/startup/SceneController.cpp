/*
 * Keeps the open loading jobs by id and shows the loading screen for as long as there is one.
 * Opening a job while idle starts IELoadingScreen; progress updates only change the job table and
 * set needUpdateLoadingScreen, and the routine redraws on its next frame. When the table is empty
 * the screen hides and ids restart at 0, so an id is good for one showing only. Scene loads run as
 * jobs too, while Update watches for a total that has stopped moving.
 */
#include "game/foundation/startup/SceneController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/time/Time.h"
#include "engine/text/Format.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/home/PopupDeviceTimeInvalid.h"
#include "game/home/PopupError.h"

SceneController* SceneController::instance = nullptr;

void SceneController::Awake() { ClaimPersistentInstance(instance, *this, "SceneLoader already exists, destory object"); }

void SceneController::OnDestroy() { ReleasePersistentInstance(instance, *this); }

// ---- jobs -------------------------------------------------------------------

int SceneController::StartNewLoadingJob() {
    const int id = jobID;
    jobs[id] = 0.f;
    engine::Debug::Log(engine::Format("Loading start new job: {0}", id));
    needUpdateLoadingScreen = true;
    ++jobID;
    // Comes after the job is stored and jobID raised, because the routine loops only while jobs
    // has entries and divides by jobID.
    if (!isLoading) StartRoutine(IELoadingScreen());
    return id;
}

// A job lives until it is given 1 or more, which erases it. An id that is not open, whether
// finished or never started, is only logged.
void SceneController::UpdateJobProgress(int _id, float _value) {
    auto it = jobs.find(_id);
    if (it == jobs.end()) {
        engine::Debug::LogWarning(engine::Format("Loading job {0} not exist!", _id));
        return;
    }
    if (_value >= 1.f) {
        // Erased jobs still count as complete: the total works them out as jobID minus the jobs
        // left.
        jobs.erase(it);
    } else if (_value == it->second) {
        return;
    } else {
        it->second = _value;
    }
    needUpdateLoadingScreen = true;
}

// Finished jobs are gone from the table, so an unknown id reads as 1, and so does one that was
// never opened.
float SceneController::ReadJobProgress(int _id) const {
    auto it = jobs.find(_id);
    return it == jobs.end() ? 1.f : it->second;
}

bool SceneController::IsJobExist(int _id) const { return jobs.contains(_id); }

void SceneController::SetTotalDownloadSize(int _id, float _sizeInMb) {
    // Having a size on record also switches the status text to the downloading message for the
    // rest of the showing.
    downloadJobsSize[_id] = _sizeInMb;
    engine::Debug::Log(engine::Format("Download Job {0} download size: {1}MB", _id, _sizeInMb));
}

float SceneController::ReadTotalDownloadSize(int _id) const {
    auto it = downloadJobsSize.find(_id);
    return it == downloadJobsSize.end() ? 0.f : it->second;
}

std::string SceneController::GetAllJobsProgressDetails() const {
    std::string details;
    if (!jobs.empty()) {
        details += engine::Format("Loading jobs ({0}):", currentTotalProgress);
        for (const auto& [id, progress] : jobs) {
            details += engine::Format("\n{0}: ", id);
            if (downloadJobsSize.contains(id)) details += "[Download]";
            details += engine::Format("{0}%", progress);
        }
    }
    if (!downloadJobsSize.empty()) {
        details += "\nDownload Size:";
        for (const auto& [id, size] : downloadJobsSize) {
            // Sizes outlast their jobs, so a finished download is still listed in full. One of 40
            // MB at 0.25 is listed as 10MB of 40MB.
            const float progress = ReadJobProgress(id);
            details += engine::Format("\n{0}: ", id);
            if (progress >= 1.f) details += "[Done]";
            details += engine::Format("{0}MB / {1}MB", size * progress, size);
        }
    }
    return details;
}

// ---- loading screen ---------------------------------------------------------

engine::Routine SceneController::IELoadingScreen() {
    // The stuck check starts afresh with every showing.
    lastTotalProgress = 0;
    progressStuckTimer = 0;
    isLoading = true;
    if (loadingScreen) loadingScreen->SetActive(true);
    // One tip rotation per showing: a rotation left waiting from the last showing stops here.
    StopRoutine(tipsRoutine_);
    tipsRoutine_ = StartRoutine(IETips());
    while (!jobs.empty()) {
        if (needUpdateLoadingScreen) {
            needUpdateLoadingScreen = false;
            float sum = 0;
            for (const auto& [id, progress] : jobs) sum += progress;
            // Finished jobs count 1 each and open ones their own progress: with 20 opened, 15
            // still open and those adding up to 3, the total is (5 + 3) / 20 = 0.4. Opening
            // another job lowers it, since the divisor grows.
            UpdateLoadingProgress((static_cast<float>(jobID - static_cast<int>(jobs.size())) + sum) /
                                  static_cast<float>(jobID));
        }
        co_await engine::NextFrame{};
    }
    // Cleared only now, so the sizes of finished downloads stay in the details until the screen
    // closes.
    downloadJobsSize.clear();
    if (loadingScreen) loadingScreen->SetActive(false);
    // With no job open, no live id can clash with the new count.
    jobID = 0;
    isLoading = false;
}

void SceneController::UpdateLoadingProgress(float progress) {
    // Only a changed total restarts the stuck timer; a redraw with the same value lets it run on.
    if (progress != lastTotalProgress) {
        lastTotalProgress = progress;
        progressStuckTimer = 0;
    }
    // An out-of-range total is logged and not drawn, so the bar keeps its last good value.
    if (progress < 0.f || progress > 1.f) {
        engine::Debug::Log("SceneController UpdateLoadingProgress, mismatch value");
        return;
    }
    currentTotalProgress = progress;
    if (progressBar) progressBar->SetValue(progress);
    if (progressPercentageText) progressPercentageText->text = engine::Format("{0:P2}", progress);
    if (statusText && MultiLanguageManager::instance) {
        const char* key = downloadJobsSize.empty() ? "Login_LoadingScreen_Loading" : "Login_LoadingScreen_Downloading";
        statusText->text = engine::Format(MultiLanguageManager::instance->ReadContent(key), engine::Format("{0:P1}", progress));
        statusText->isRightToLeftText = MultiLanguageManager::instance->ReadIsRTL();
    }
    // The details are built only while the panel is visible, as the text covers every job.
    if (debugJobsDetailsPanelObj && debugJobsDetailsPanelObj->activeSelf() && debugJobsDetailsPanelText)
        debugJobsDetailsPanelText->text = GetAllJobsProgressDetails();
}

void SceneController::Update() {
    if (!isLoading) return;
    // Once the limit is reached the timer stays there, so the popup test repeats every frame until
    // the total changes or the loading ends.
    if (progressStuckTimer < kStuckSeconds) {
        progressStuckTimer += engine::Time::deltaTime();
    } else if (!BlockingPopupShown() && PopupError::instance) {
        PopupError::instance->EnableGeneralErrorPopup(true);
    }
}

// While one of these popups is up, the stuck check must not put the general error over it. A
// missing manager counts as no popup.
bool SceneController::BlockingPopupShown() {
    return (PopupError::instance && PopupError::instance->isPopupShown()) ||
           (InternetManager::instance && InternetManager::instance->isPopupShown()) ||
           (PopupDeviceTimeInvalid::instance && PopupDeviceTimeInvalid::instance->IsContainerShown()) ||
           (AddressableAtHomeHandler::instance && AddressableAtHomeHandler::instance->IsStoragePopupShown());
}

engine::Routine SceneController::IETips() {
    while (!jobs.empty()) {
        ShowNextTip();
        co_await engine::WaitForSeconds(kTipSeconds);
    }
}

void SceneController::ShowNextTip() {
    const int language = MultiLanguageManager::instance ? MultiLanguageManager::instance->ReadLangIndex() : 0;
    // A language without tips leaves the text as it stands.
    if (language < 0 || static_cast<size_t>(language) >= tipTextContent.size() ||
        tipTextContent[static_cast<size_t>(language)].tipsText.empty()) {
        return;
    }
    const auto& tips = tipTextContent[static_cast<size_t>(language)].tipsText;
    // The index carries over between showings and languages, so it can lie beyond the current
    // list: 5 with a list of 3 starts again at 0.
    if (static_cast<size_t>(tipsIndex) >= tips.size()) tipsIndex = 0;
    if (tipsText) {
        tipsText->text = tips[static_cast<size_t>(tipsIndex)];
        if (MultiLanguageManager::instance) tipsText->isRightToLeftText = MultiLanguageManager::instance->ReadIsRTL();
    }
    ++tipsIndex;
}

// ---- scene loads ------------------------------------------------------------

void SceneController::LoadScene(const std::string& sceneName, int jobID) { StartRoutine(IELoadScene(sceneName, jobID)); }

void SceneController::LoadScene(int sceneIndex, int jobID) { LoadScene(NameFromIndex(sceneIndex), jobID); }

void SceneController::LoadNextScene(int jobID) {
    LoadScene(engine::SceneManager::GetActiveScene().buildIndex() + 1, jobID);
}

std::string SceneController::NameFromIndex(int buildIndex) {
    return engine::SceneManager::NameFromPath(engine::SceneManager::GetScenePathByBuildIndex(buildIndex));
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle across the waits.
engine::Routine SceneController::IELoadScene(std::string sceneName, int _jobID) {
    // Raised before the one-second wait, so subscribers can react while the old scene is still
    // there.
    if (onSceneLoad.HasSubscribers()) onSceneLoad.Invoke();
    // -1 asks for a job of its own; another id must already be open, and this routine closes it.
    const int job = _jobID == -1 ? StartNewLoadingJob() : _jobID;
    co_await engine::WaitForSeconds(1.f);
    engine::Debug::Log("Start load scene " + sceneName);
    auto load = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!load) co_return;  // not in the build: logged by the scene manager, the job stays open
    while (!load->isDone()) {
        UpdateJobProgress(job, load->progress());
        co_await engine::NextFrame{};
    }
    // The job stays open for two more seconds, which keeps the loading screen up. Jobs the new
    // scene opens in that time then join the same showing.
    co_await engine::WaitForSeconds(2.f);
    UpdateJobProgress(job, 1.f);
}

// ---- logo and debug ---------------------------------------------------------

void SceneController::PlayCompanyGameLogo() {
    if (companyGameLogoAnimator) companyGameLogoAnimator->SetTrigger("PlayCompanyGameLogo");
}

void SceneController::OnClick_DebugEnableJobsProgressPanel() {
    // Filled before the toggle, since regular redraws skip the text while the panel is hidden.
    if (debugJobsDetailsPanelText) debugJobsDetailsPanelText->text = GetAllJobsProgressDetails();
    if (debugJobsDetailsPanelObj) debugJobsDetailsPanelObj->SetActive(!debugJobsDetailsPanelObj->activeSelf());
}

void SceneController::OnClick_DebugLogJobsProgress() { engine::Debug::Log(GetAllJobsProgressDetails()); }

void SceneController::OnClick_DebugShowBehind() {
    // Switches between two values: 1.5 - 1 = 0.5, and 1.5 - 0.5 = 1.
    if (loadingScreenCanvasGroup) loadingScreenCanvasGroup->SetAlpha(1.5f - loadingScreenCanvasGroup->alpha());
    if (loadingScreenSpine) loadingScreenSpine->SetActive(!loadingScreenSpine->activeSelf());
}
