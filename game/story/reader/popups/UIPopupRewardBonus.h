#pragma once
// The chapter-end bonus: eight diamonds for a rewarded ad, or no thanks; both end at the rate-us
// prompt or home, without an interstitial.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Task.h"
#include "engine/ui/widgets/Button.h"

namespace Tavrek::Story::UI {

class UIPopupRewardBonus : public engine::Component {
public:
    static constexpr int kBonusDiamonds = 8;
    static constexpr int kAdCallback = 0;

    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::Button> adsClaimBtn;
    // Played when the bonus is granted.
    engine::Ref<engine::GameObject> gemEffect;

    void OnClick_NoThanks();
    void OnClick_RewardAdsGem();
    void PlayAD();
    // The rewarded ad was watched.
    engine::Task<> AdCallBack();
    engine::Task<> RunGemEffect();

protected:
    void Start() override;
    // The ad's reward reaches the popup while it is shown.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tavrek::Story::UI
