#pragma once
// The end-of-chapter popup: chapter or book completed, and the continue button that leads home
// through the star reward, the rate-us prompt or an interstitial.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/text/Text.h"

namespace Tavrek::Story::UI {

class UIPopupEndChapter : public engine::Component {
public:
    // Main-story chapters from this one on give a star once.
    static constexpr int kFirstStarChapter = 6;

    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::Text> titleText, descText, btnText;
    // Holds the UIPopupRewardStar.
    engine::Ref<engine::GameObject> rewardStarPopup;

    void AssignPopupText();
    void OnClick_ContinueButton();

protected:
    void Start() override;
};

}  // namespace Tavrek::Story::UI
