#pragma once
// The weekly side stories. So far: their downloads, queued on the home download queue into the
// start-up's event side-story job when the manager is created.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

class EventSideStoriesManager : public engine::Component {
public:
    static EventSideStoriesManager* instance;
    // Addressable keys of the side stories' pictures (editor data).
    std::vector<std::string> downloadKeys;
    engine::Ref<engine::GameObject> container;

    // Shown over home with a back action that returns home.
    void EnableContainer(bool state);
    bool IsContainerActive() const { return container && container->activeInHierarchy(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

