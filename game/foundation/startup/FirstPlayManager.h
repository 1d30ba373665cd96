#pragma once
// First-launch flags and defaults, and, until chapter 1 of the built-in book has been finished
// once, the automatic start of that chapter right after the main screen has loaded; afterwards
// it only closes its start-up jobs. It sits in the main-screen scene.
//
// The first instance survives scene loads; a later copy still writes the flags, then destroys
// its object.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Task.h"
#include "engine/ui/widgets/Button.h"

namespace Tavrek::Story {

class FirstPlayManager : public engine::Component {
public:
    static constexpr int kPollMs = 500;
    static constexpr const char* kFirstBookID = "Offline1";
    static constexpr const char* kFirstStageID = "stage_story_main_001";

    static FirstPlayManager* instance;
    bool isFirstPlay = true;
    engine::Ref<engine::GameObject> m_firstPlayUI;
    engine::Ref<engine::Button> m_offlineBookBtn1;
    engine::Ref<engine::Button> m_offlineBookBtn2;
    engine::Ref<engine::Button> m_offlineBookBtn3;

    // "ISFIRSTPLAY" = 1 and "AdReward" = 4 (backed up) unless already written; hides the
    // first-play UI.
    static void SetNotFirstPlay();
    void OnClick_DisableOfflineBookBtn();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void WriteNotFirstPlayFlags();
    engine::Task<> StartAsync();
    static void SetJob(int id, float progress);
    static bool JobClosed(int id);
};

}  // namespace Tavrek::Story
