#pragma once
// The story overlay for an affection gain. The least of it so far: the last gain shown (the
// character, the bar's from and to points, and whether it holds for its tutorial); the bar, its
// slide and its tutorial come with the affection pages.
#include <string>

#include "engine/core/scene/Component.h"

class AffectionBarDisplayer : public engine::Component {
public:
    static inline AffectionBarDisplayer* instance = nullptr;
    std::string shownCharacter;
    float shownFrom = 0, shownTo = 0;
    bool shownHold = false;
    int shownCount = 0;

    virtual void ShowAffectionBarDisplay(const std::string& characterName, float from, float to, bool forceHold) {
        shownCharacter = characterName;
        shownFrom = from;
        shownTo = to;
        shownHold = forceHold;
        ++shownCount;
    }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
