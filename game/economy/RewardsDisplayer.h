#pragma once
// The free-rewards panel: the daily login reward and the shop's three rewarded ads, each shown as
// available or with a countdown to its next-watch time (the times the shop's reward writes). The
// shards entry shows only once the AI chat is unlocked, as the shop's row does. Its ad buttons
// start the shop's ads; the reward is the shop's.
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Task.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/text/Text.h"

class RewardsDisplayer : public engine::Component {
public:
    struct Entry {
        engine::Ref<engine::GameObject> entry, available, unavailable;
        engine::Ref<engine::Text> coolDownText;
        engine::Ref<engine::Button> playBtn;
    };

    static inline std::vector<RewardsDisplayer*> allInstances;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> dailyRewardAvailableObj, dailyRewardUnavailableObj;
    engine::Ref<engine::Button> dailyRewardClaimBtn;
    Entry diamondAd, ticketAd, starAd;

    void EnableRewardsDisplayPanel(bool _stat);
    bool IsPanelActive() const { return container && container->activeInHierarchy(); }
    static void RefreshUI();
    void OnClick_DailyReward();
    engine::Task<bool> OnClick_PlayAD(int _callbackID, engine::Ref<engine::Button> _button);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
};
