#pragma once
// Alpha, interaction and raycast blocking for a whole subtree. Groups above combine unless a
// group ignores its parents.
#include "engine/core/scene/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to [0, 1]

    // Whether the enabled groups on the object and above let its selectables be used.
    static bool GroupsAllowInteraction(const GameObject& go);
    // The product of the alphas of the enabled groups on the object and above.
    static float EffectiveAlpha(const GameObject& go);

private:
    float alpha_ = 1.f;
};

}  // namespace engine
