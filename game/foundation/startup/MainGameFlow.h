#pragma once
// The title's road to the main screen: the Start button and its blinking caption, the login
// flow, and the press-to-start routine that opens the start-up loading jobs, waits for the
// login, misc data, covers, Firebase and the event-pack images, then loads the main screen.
// It stays alive for the run as the holder of the job ids that other components close, and
// opens the jobs of entering a story.
//
// Start-up jobs, in the order they are opened (ids 0 to 14 from an idle loading screen):
// login, misc data, covers, Firebase, ad consent, event-pack images, main-screen scene load,
// main-screen set-up, dress-up downloads, affection side stories, stage map, chat list, event
// side stories, first-play manager, book details; then the story-entry jobs.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <functional>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Routine.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/text/Text.h"

class MainGameFlow : public engine::Component {
public:
    static constexpr float kCaptionFadeSeconds = 1.5f;
    static constexpr float kLoginPollSeconds = 0.5f;

    static MainGameFlow* instance;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Text> startText;
    // Shows "User ID: " and the backend player id once the account is known (optional).
    engine::Ref<engine::Text> startPageUserIDText;
    int loginJobID = -1;
    int adMobConsentJobID = -1;
    int mainScreenLoadSceneJobID = -1;
    int mainScreenInitJobID = -1;
    int closetAssestsDownloadJobID = -1;
    int affectionDisplayerSideStoriesAssestsDownloadJobID = -1;
    int eventPackImageDownloadJobID = -1;
    int stagesManagerAssetsDownloadJobID = -1;
    int chatListAssetsDownloadJobID = -1;
    int eventSideStoriesAssetsDownloadJobID = -1;
    int firstPlayManagerJobID = -1;
    int BookDetailsJobID = -1;
    int StoryListJobID = -1;
    int CurrencyBarJobID = -1;
    int StoryHandlerJobID = -1;
    std::vector<int> StoryDownloadAssetsJobID;
    int BattleDownloadAssetsJobID = -1;
    int recordedFirstPlayyAnalytics = 0;

    // True once Start was pressed in this run; ends the blinking.
    static bool pressedStart() { return pressedStart_; }

    // The start button's handler: once per run, online only.
    void ButtonPressToStart();
    // Opens the story-entry jobs: story list, currency bar, story handler, then one per story
    // asset kind into a new StoryDownloadAssetsJobID.
    void SetIntoStoryLoadingJobID();
    // Closes the story-entry jobs (entering a story was refused).
    void StopStoryLoadingJobID();
    void UpdateStartPageUserIDText();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IEStartTextBlink();
    engine::Routine IELoginFlow();
    engine::Routine IEPressToStart();
    // Each frame until done() holds, sets the job to progress(); then closes it.
    engine::Routine IEFollowHolder(int job, std::function<bool()> done, std::function<float()> progress);
    static void CloseJob(int id);

    static inline bool pressedStart_ = false;
    engine::RoutineHandle pressToStartRoutine_;
    bool pressToStartStarted_ = false;
};
