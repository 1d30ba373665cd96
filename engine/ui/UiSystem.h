#pragma once
// The UI layer's per-frame work (input, event dispatch, layout) and the engine it is bound to.

namespace engine {

class UiSystem {
public:
    // Binds the UI layer to the running engine, registering its frame hooks once per engine, and
    // returns the engine's generation: a number that changes whenever a new engine runs, so that
    // per-engine state can start afresh. 0 while no engine runs.
    static int Bind();

    // Frame hooks: canvases follow the screen, input is sampled and pointer events are dispatched
    // before Update; layouts are rebuilt after LateUpdate.
    static void BeforeUpdate();
    static void AfterLateUpdate();
};

}  // namespace engine
