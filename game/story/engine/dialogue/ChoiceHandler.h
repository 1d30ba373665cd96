#pragma once
// Builds choice menus from "@choice" rows: "creates", "createsvar" and "createsvar_v" rows add
// one option each and pass on; any other "@choice" row completes the menu and waits for a pick.
#include "engine/core/tasks/Event.h"
#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/dialogue/Choice.h"

namespace Tavrek::Story {

class ChoiceHandler : public Tavrek::Utility::SceneSingleton<ChoiceHandler> {
public:
    engine::Event<Choice&> onChoiceCreated;
    engine::Event<Plot&> onChooseChoice;

    void OnPlotExecute(Plot& plot);

protected:
    void Awake() override;
};

}  // namespace Tavrek::Story
