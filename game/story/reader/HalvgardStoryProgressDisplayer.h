#pragma once
// The story-progress (gallery) page. The least of it so far: shown over home with a back action
// that returns home, and the flag of its back-to-book-details button.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

class HalvgardStoryProgressDisplayer : public engine::Component {
public:
    static inline HalvgardStoryProgressDisplayer* instance = nullptr;
    engine::Ref<engine::GameObject> container;
    bool showLibrary = false;
    bool openFromStory = false;
    bool backButtonToBookDetails = false;

    void EnableHalvgardStoryProgressPanel(bool state, bool _showLibrary, bool _openFromStory);
    void EnableBackButtonToBookDetails() { backButtonToBookDetails = true; }
    bool IsPanelActive() const { return container && container->activeInHierarchy(); }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
