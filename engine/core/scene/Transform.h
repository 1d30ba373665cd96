#pragma once
// Position, rotation (degrees about z) and scale of a game object relative to its parent.
#include "engine/core/scene/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class RectTransform;

class Transform : public Component {
public:
    Vector3 localPosition{};
    Vector3 localEulerAngles{};  // degrees
    Vector3 localScale{1, 1, 1};

    Transform* parent() const;
    // World-space values through the parent chain.
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Vector3 lossyScale() const;
    float worldRotationZ() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Copies the spatial state (used when a plain transform is replaced by a richer one).
    virtual void CopyFrom(const Transform& other);

    // The transform as a rectangle transform, or null: cheaper than a cast.
    virtual RectTransform* AsRectTransform() { return nullptr; }
    // Called when the object's components, activity or children change, when it or an ancestor
    // moves in the tree, or when one of its components is enabled, disabled, activated or
    // deactivated (the UI keeps state derived from them).
    virtual void OnHierarchyChanged() {}
};

}  // namespace engine
