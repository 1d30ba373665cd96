#pragma once
// The persistent holder of the home UI: built with the first load of the main scene and kept for
// the run. The main scene's CacheBookshelfController shows its container while the main scene is
// loaded (enabling the main screen, which runs its return routing) and hides it when the scene goes.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

class CacheBookShelf : public engine::Component {
public:
    static CacheBookShelf* instance;
    engine::Ref<engine::GameObject> container;

    void StartupBookshelf(bool stat);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Placed in the main scene: shows the holder's container and plays the home music while enabled.
class CacheBookshelfController : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
