#pragma once
// Analytics hooks of the backend. Story events record nothing.
#include <string>

#include "engine/core/Component.h"

class PlayFabAnalyticsManager : public engine::Component {
public:
    static inline PlayFabAnalyticsManager* instance = nullptr;

    void Story(const std::string& /*storyId*/, const std::string& /*action*/) {}

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
