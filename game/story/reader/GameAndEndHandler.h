#pragma once
// The end-of-chapter popup of the story scene. The least of it so far: shown (logs
// "ShowEndChapter"); its texts and continue button come with the reader's windows.
#include "engine/core/Component.h"
#include "engine/core/Debug.h"

namespace Tavrek::Story::UI {

class GameAndEndHandler : public engine::Component {
public:
    static inline GameAndEndHandler* instance = nullptr;
    bool endChapterShown = false;

    virtual void ShowEndChapter() {
        engine::Debug::Log("ShowEndChapter");
        endChapterShown = true;
    }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace Tavrek::Story::UI
