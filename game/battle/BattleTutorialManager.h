#pragma once
// The two scripted battles: step lists run inside the battle scene, started by the turn engine
// and advanced by the player's actions. The least of it so far: the set-ups mark the battle as
// scripted and no step shows anything.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

namespace engine {
class Button;
}
class BattleCardData;

class BattleTutorialManager : public engine::Component {
public:
    // One step: its name selects its behaviour; the next button (optional) calls NextStatus.
    struct TutorialStatus {
        std::string name;
        engine::Ref<engine::GameObject> panel;
        engine::Ref<engine::Button> nextButton;
    };

    static inline BattleTutorialManager* instance = nullptr;

    int nowtutorialStage = 0;
    std::vector<TutorialStatus> tutorialStatusList;
    std::vector<TutorialStatus> secondTutorialLoseStatusList;
    std::vector<TutorialStatus> secondTutorialWinStatusList;
    engine::Ref<BattleCardData> firstCard;
    engine::Ref<engine::GameObject> tutorialPanel;

    void SetUpFirstTutorial();
    void SetUpSecondTutorial();
    void StatusUpdate();
    void SecondStatusUpdate();
    void SecondWinStatusUpdate();
    void NextStatus();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
