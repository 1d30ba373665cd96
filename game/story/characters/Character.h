#pragma once
// One story character: its record (name, key, skeleton data) and its figure in the scene, made
// from the template "Character" on first use.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/animation/SkeletonAnimation.h"
#include "game/story/characters/CharacterSpineData.h"
#include "game/story/engine/assets/AddressableAsset.h"

namespace Tavrek::Story {

class Character : public AddressableAsset<std::shared_ptr<CharacterSpineData>> {
public:
    engine::Ref<engine::GameObject> m_instance;
    engine::Ref<engine::MeshRenderer> m_meshRenderer;
    engine::Ref<engine::SkeletonAnimation> m_skeletonAni;

    // The figure; made again when the object is gone. A new figure starts in the skin "clothes1"
    // when the data has it and is built from the data at once (inactive until a move shows it).
    engine::GameObject& instance();
    std::shared_ptr<engine::SkeletonData> skeletonData() const { return asset ? asset->skeletonDataAsset : nullptr; }
    // The figure's built skeleton; none without a figure or data.
    engine::Skeleton* skeleton() const;

    // The template: an object with a skeletal-animation component and a renderer.
    static const engine::Prefab& Template();
};

}  // namespace Tavrek::Story
