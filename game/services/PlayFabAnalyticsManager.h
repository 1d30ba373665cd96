#pragma once
// Analytics hooks of the backend. Story events record nothing.
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/Debug.h"

class PlayFabAnalyticsManager : public engine::Component {
public:
    static inline PlayFabAnalyticsManager* instance = nullptr;

    void Story(const std::string& /*storyId*/, const std::string& /*action*/) {}
    // The backend player event "Milestone"; the local stand-in logs it.
    void Milestone(int index, bool claimed) {
        engine::Debug::Log("Player event Milestone " + std::to_string(index) + (claimed ? " true" : " false"));
    }
    // The backend player event "WatchAD"; the local stand-in logs it.
    void WatchAD(const std::string& adType, const std::string& rewardType) {
        engine::Debug::Log("Player event WatchAD " + adType + " " + rewardType);
    }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
