/*
 * Makes a character's scene figure on demand and gives access to its skeleton. instance() creates
 * the figure when there is none, while skeleton() only looks and may return null.
 */
#include "game/story/characters/Character.h"

namespace Tavrek::Story {

const engine::Prefab& Character::Template() {
    // Built once, on the first call, and shared by all characters.
    static const engine::Prefab prefab{"Character", [](engine::GameObject& go) {
                                           go.AddComponent<engine::SkeletonAnimation>();
                                           go.AddComponent<engine::MeshRenderer>();
                                       }};
    return prefab;
}

engine::GameObject& Character::instance() {
    if (auto* figure = m_instance.get()) return *figure;
    auto& figure = engine::Instantiate(Template());
    figure.SetActive(false);
    m_instance = &figure;
    if (auto* ani = figure.GetComponent<engine::SkeletonAnimation>()) {
        auto data = skeletonData();
        // Skin and data must be set before Initialize, which builds the skeleton from them.
        if (data && data->FindSkin("clothes1")) ani->initialSkinName = "clothes1";
        ani->skeletonDataAsset = data;
        ani->Initialize(false);
    }
    return figure;
}

engine::Skeleton* Character::skeleton() const {
    auto* ani = m_skeletonAni.get();
    return ani ? ani->skeleton() : nullptr;
}

}  // namespace Tavrek::Story
