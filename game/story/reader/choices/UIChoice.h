#pragma once
// One option button of a choice menu: normal or premium (diamond cost, struck through at zero
// once paid), locked while its affection condition ("<name> <points>", or "all") is unmet, and
// fading in when made and out when the menu closes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story::UI {

class UIChoice : public Tavrek::Utility::SceneSingleton<UIChoice> {
public:
    engine::Ref<engine::Button> buyBtn;
    std::vector<engine::Ref<engine::Image>> choiceBg;  // 0 normal, 1 premium
    engine::Ref<engine::GameObject> normalBg;
    engine::Ref<engine::GameObject> gemBgOutlayer;
    engine::Ref<engine::GameObject> gemBg;
    int originalCost = 0;
    engine::Ref<engine::GameObject> affectionLock;
    engine::Ref<engine::Button> unlockEndingBtn;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::RectTransform> infoTextRT;
    engine::Ref<engine::Text> gemCostText;
    bool isSelected = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool originalBuyBtnInteractable = true;
    bool isPremiumChoice = false;

    static inline bool forceChoiceTutor = false;
    static inline int forceChoiceIndex = -1;
    static inline engine::Ref<UIChoice> forceChoiceInstance;

    const std::string& endingCharacterName() const { return endingCharacterName_; }

    void AssignChoiceStyle(bool isPremium, bool isPaid);
    void AssignAffectionCost(const Plot* plot);
    void AssignButtonColor(bool isOn);
    void AssignCost(int cost) { originalCost = cost; }
    void FadingEffect(bool isFadeIn) { StartRoutine(IEFadingEffect(isFadeIn)); }
    engine::Routine IEFadingEffect(bool isFadeIn);
    void DisableBuyButtonInteractalbe();
    void ResetBuyButtonInteractalbe();
    void ButtonSFX();
    void OnClickedUnlockEnding();

    static void ForceDisplay() { forceChoiceTutor = true; }
    static void ForceDisplayIndex(int value) { forceChoiceIndex = value; }
    static void ForceForward();
    // A character's affection points: chapters 1 to 28 of "ch<n>_affection_<name>".
    static int ReadCharacterAffectionPoint(const std::string& characterName);

protected:
    void Start() override;

private:
    static void LiftAboveOverlays(UIChoice& choice, int order);
    std::string endingCharacterName_;
};

}  // namespace Tavrek::Story::UI
