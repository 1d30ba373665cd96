#pragma once
// The chat scene's start: the chosen character, its endpoint lookup, the header and the slide into
// the conversation, the rebuilt conversation and gift box, the greeting when a chat language is
// set, and the scene's loading job closed. Its slider and panel are not driven (the home loading
// screen follows the scene's jobs).
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"

namespace engine {
class Slider;
}

class LoadingBar : public engine::Component {
public:
    static inline LoadingBar* instance = nullptr;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> panel;
    // The start has run to its end.
    bool started = false;

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    engine::Routine IEStart();
};
