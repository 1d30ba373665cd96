#pragma once
// The daily login reward: 20 diamonds and 1 energy once per local calendar day ("DailyReward",
// the day as yyyyMMdd), or 40 and 2 after a rewarded ad (callback 3) when remote configuration
// allows it. Both currencies go in one backend call; the day is written only once it succeeded,
// so a refused grant leaves the reward claimable. The buttons stay off while a claim runs.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Task.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"

class UIPopupReward : public engine::Component {
public:
    static inline UIPopupReward* instance = nullptr;
    engine::Ref<engine::GameObject> dailyLoginRewardPopup;
    engine::Ref<engine::Button> claimBtn, adBtn;
    engine::Ref<engine::Image> adPinkBtnImg, adGreyBtnImg;

    bool IsDailyRewardAvailable() const;
    void ButtonGetRewardGem();
    void ButtonGetRewardGemAd();
    // The rewarded ad of callback 3 has paid out.
    void WatchAdCallBack();
    engine::Task<bool> GetRewardGem(bool watchedAd);
    // Whether a claim is running.
    bool claiming() const { return claiming_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The popup has just been shown: buttons on, the ad button per remote configuration.
    void OnPopupOpened();
    void SetButtons(bool state);
    bool wasShown_ = false;
    bool claiming_ = false;
};
