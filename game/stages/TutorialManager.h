#pragma once
// Guided tutorials. The least of it so far: nothing is showing, so no step advances and no
// tutorial runs; the stage progress marks tutorials available by name.
#include <set>
#include <string>

#include "engine/core/scene/Component.h"
#include "game/foundation/player/PlayFabUserDataManager.h"

class TutorialManager : public engine::Component {
public:
    static inline TutorialManager* instance = nullptr;
    static TutorialManager* Instance() { return instance; }

    // Tutorials made available, by name.
    std::set<std::string> available;

    // Advances the named tutorial only while its popup shows and step is its next step.
    virtual void ProgressTutorialIfActive(const std::string& /*tutorialType*/, int /*step*/) {}
    bool IsDuringAnyTutorial() const { return false; }
    void StartAIChatTutorial() {}

    void SetStoryStageRewardTutorialAvailable() { available.insert("StoryStageReward"); }
    void SetStoryStageReward2TutorialAvailable() { available.insert("StoryStageReward2"); }
    void SetGachaTutorialAvailable() { available.insert("Gacha"); }
    // Stores "GachaTutorialComplete" = 1 through the backed-up settings.
    void SetGachaTutorialComplete() {
        if (auto* data = PlayFabUserDataManager::instance) data->PlayerPrefsSetInt("GachaTutorialComplete", 1);
    }
    void SetAIChatTutorialAvailable() { available.insert("AIChat"); }
    void SetEnterQuestBattleTutorialAvailable() { available.insert("EnterQuestBattle"); }
    void SetEnterBattle2TutorialAvailable() { available.insert("EnterBattle2"); }
    void SetMailTutorialAvailable() { available.insert("Mail"); }
    void SetRankUpTutorialAvailable() { available.insert("RankUp"); }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
