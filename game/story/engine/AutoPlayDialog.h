#pragma once
// The story scene's auto-advance. The least of it so far: the window now waiting for the reader
// (1 character window, 2 narrator window, 3 messenger; 0 none).
#include "engine/core/Component.h"

namespace Tavrek::Story {

class AutoPlayDialog : public engine::Component {
public:
    static inline AutoPlayDialog* instance = nullptr;
    int currentWindow = 0;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace Tavrek::Story
