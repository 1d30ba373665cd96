#pragma once
// The free-rewards panel. The least of it so far: shown or hidden, and whether it is open.
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

class RewardsDisplayer : public engine::Component {
public:
    static inline std::vector<RewardsDisplayer*> allInstances;
    engine::Ref<engine::GameObject> container;

    void EnableRewardsDisplayPanel(bool _stat) {
        if (container) container->SetActive(_stat);
    }
    bool IsPanelActive() const { return container && container->activeInHierarchy(); }

protected:
    void Awake() override { allInstances.push_back(this); }
    void OnDestroy() override { std::erase(allInstances, this); }
};
