#pragma once
// The love banner shown the first time love points are added. The least of it so far: what it
// was last asked to show (the home chat list fills it in).
#include <string>

#include "engine/core/scene/Component.h"

class ChatAffectionBarDisplayer : public engine::Component {
public:
    static inline ChatAffectionBarDisplayer* instance = nullptr;
    std::string shownCharacter;
    int fromPoints = 0, toPoints = 0, shownCount = 0;

    void ShowAffectionBarDisplay(const std::string& charName, int from, int to) {
        shownCharacter = charName;
        fromPoints = from;
        toPoints = to;
        ++shownCount;
    }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
