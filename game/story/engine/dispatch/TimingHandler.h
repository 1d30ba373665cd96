#pragma once
// "@hold <seconds>" waits that long in game time; "@hold WaitForInput" shows buttonNext and
// waits for its tap. Nothing of a hold is saved: a resume never starts on one.
#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Routine.h"
#include "engine/ui/widgets/Button.h"
#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story {

class TimingHandler : public engine::Component {
public:
    engine::Ref<engine::Button> buttonNext;

    void OnPlotExecute(Plot& plot);
    engine::Routine IEHold(float duration);
    void ButtonNext();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Tavrek::Story
