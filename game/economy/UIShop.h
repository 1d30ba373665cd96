#pragma once
// The shop screens. The least of it so far: shown or hidden (in the main scene both set the top bar
// to back and the three bars and push a back action that returns home), the page shown, the
// shards page switch, and whether it is open.
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

class UIShop : public engine::Component {
public:
    static inline std::vector<UIShop*> allInstances;
    engine::Ref<engine::GameObject> container;
    // The shards page button and the shards currency button.
    engine::Ref<engine::GameObject> starPageBtn;
    // 0 diamonds, 1 energy, 2 shards, 3 materials.
    int currentPage = 0;

    void EnableShop(bool state);
    bool IsContainerActive() const { return container && container->activeInHierarchy(); }
    void ChangeShopPage(int storeType) { currentPage = storeType; }
    void EnableStar(bool state) {
        if (starPageBtn) starPageBtn->SetActive(state);
    }
    // The register-reward rows come with the shop's pages.
    void CheckRewardUI() {}

protected:
    void Awake() override { allInstances.push_back(this); }
    void OnDestroy() override { std::erase(allInstances, this); }
};
