#pragma once
// Loading jobs, the loading screen they drive (progress, status, tips, stuck detector), the
// company logo of the title scene, and scene loads under a loading job.
#include <map>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Event.h"
#include "engine/core/scene/GameObject.h"
#include "engine/media/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Text.h"

// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
//
// A loading job is an id with a progress below 1 while open. Ids count from 0 within one
// showing of the loading screen and start again at 0 once it closes; a progress of 1 or more
// closes a job, and a job that is not open reads 1.
class SceneController : public engine::Component {
public:
    struct TipList {
        std::vector<std::string> tipsText;
    };

    static constexpr float kStuckSeconds = 90.f;
    static constexpr float kTipSeconds = 4.f;

    static SceneController* instance;
    // Raised at the start of every scene load.
    engine::Event<> onSceneLoad;
    // One tip list per language index.
    std::vector<TipList> tipTextContent;
    // The title scene's company logo, with the trigger "PlayCompanyGameLogo".
    engine::Ref<engine::Animator> companyGameLogoAnimator;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Text> progressPercentageText;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Text> tipsText;
    engine::Ref<engine::CanvasGroup> loadingScreenCanvasGroup;
    engine::Ref<engine::GameObject> loadingScreenSpine;
    int tipsIndex = 0;
    int jobID = 0;
    std::map<int, float> jobs;
    std::map<int, float> downloadJobsSize;
    bool isLoading = false;
    bool needUpdateLoadingScreen = false;
    float currentTotalProgress = 0;
    float lastTotalProgress = 0;
    float progressStuckTimer = 0;
    engine::Ref<engine::GameObject> debugJobsDetailsPanelObj;
    engine::Ref<engine::Text> debugJobsDetailsPanelText;

    // Opens a job at progress 0 and shows the loading screen at once if it was idle.
    int StartNewLoadingJob();
    // A value of 1 or more closes the job; a job that is not open is only warned about.
    void UpdateJobProgress(int _id, float _value);
    float ReadJobProgress(int _id) const;
    bool IsJobExist(int _id) const;
    void SetTotalDownloadSize(int _id, float _sizeInMb);
    float ReadTotalDownloadSize(int _id) const;
    bool GetLoadingState() const { return isLoading; }
    std::string GetAllJobsProgressDetails() const;

    // Loads a scene under a job (-1: a new one); the job closes 2 s after the scene is loaded.
    void LoadScene(const std::string& sceneName, int jobID);
    void LoadScene(int sceneIndex, int jobID);
    void LoadNextScene(int jobID);
    // The file name, without extension, of the scene at a build index.
    static std::string NameFromIndex(int buildIndex);

    void PlayCompanyGameLogo();

    // Debug buttons of the loading screen.
    void OnClick_DebugEnableJobsProgressPanel();
    void OnClick_DebugLogJobsProgress();
    void OnClick_DebugShowBehind();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine IELoadingScreen();
    engine::Routine IETips();
    engine::Routine IELoadScene(std::string sceneName, int _jobID);
    void UpdateLoadingProgress(float progress);
    void ShowNextTip();
    // Whether a popup that already tells the player what blocks progress is showing.
    static bool BlockingPopupShown();

    engine::RoutineHandle tipsRoutine_;
};
