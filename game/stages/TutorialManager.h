#pragma once
// Guided tutorials. The least of it so far: nothing is showing, so no step advances.
#include <string>

#include "engine/core/Component.h"

class TutorialManager : public engine::Component {
public:
    static inline TutorialManager* instance = nullptr;

    // Advances the named tutorial only while its popup shows and step is its next step.
    void ProgressTutorialIfActive(const std::string& /*tutorialType*/, int /*step*/) {}

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
