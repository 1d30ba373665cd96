#pragma once
// The daily login reward. The least of it so far: whether today's reward is still to be claimed
// ("DailyReward", a yyyyMMdd date, absent or older than today) and its popup object.
#include "engine/core/scene/Component.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/text/Numbers.h"

class UIPopupReward : public engine::Component {
public:
    static inline UIPopupReward* instance = nullptr;
    engine::Ref<engine::GameObject> dailyLoginRewardPopup;

    bool IsDailyRewardAvailable() const {
        if (!engine::Prefs::HasKey("DailyReward")) return true;
        return engine::Prefs::GetInt("DailyReward") < engine::ParseInt(engine::DateTime::Now().ToString("yyyyMMdd"));
    }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
