#pragma once
// A transform with a rectangle: anchors in the parent's rectangle, a pivot, a size delta and an
// anchored position. The anchored position is what is kept; the local position follows from it
// and the parent's rectangle. A local position written from outside (a move in world space, a
// local move) is taken back into the anchored position.
#include <array>
#include <string>

#include "engine/core/scene/Transform.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiParts.h"

namespace engine {

class GameObject;
class Scene;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    // offsetMin: the lower-left corner relative to the lower-left anchor; offsetMax: the upper-right
    // corner relative to the upper-right anchor.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Keeps the anchored position, so the rectangle moves about the new pivot.
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // Corners in the order lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners();
    // The axis-aligned bounds of the world corners.
    Rect worldRect();

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Screen space is world space for the UI (pixels, origin bottom-left).
    Vector2 ScreenPointToLocalPoint(Vector2 screenPoint);
    bool ContainsScreenPoint(Vector2 screenPoint);

    RectTransform* parentRect() const;
    // What the object's components are to the UI layer (see UiParts), worked out again after the
    // object's components change.
    const UiNode& uiNode() const {
        if (!uiNodeChecked_) {
            uiNode_.Get(gameObject());
            uiNodeChecked_ = true;
        }
        return uiNode_.node;
    }

    // Brings the local position in step with the anchored position and the parent's rectangle:
    // this object, this object and its ancestors, or this object and its descendants.
    void Refresh();
    void RefreshChain();
    void RefreshTree();
    // The same given the parent's rectangle (zero without a rectangle parent), for walks down a
    // tree that already know it.
    Rect RectWithin(const Rect& parentRect) const;
    void RefreshWithin(const Rect& parentRect);

    void CopyFrom(const Transform& other) override;
    RectTransform* AsRectTransform() override { return this; }
    void OnHierarchyChanged() override;
    ~RectTransform() override;

private:
    Vector2 AnchorReference(const RectTransform* parent) const;
    Vector2 AnchorReferenceWithin(const Rect& parentRect) const;
    bool ParentIsReference(const RectTransform* parent) const;
    void RefreshChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
    Vector2 anchored_{};
    // What the last refresh wrote into localPosition, and the reference it used.
    Vector2 written_{};
    Vector2 anchorRef_{};
    int refParentId_ = 0;
    mutable UiNodeCache uiNode_;
    mutable bool uiNodeChecked_ = false;  // against the component list, since the last change
};

// The rectangle transform of an object, or of a component's object; null with a plain transform.
inline RectTransform* RectTransformOf(const GameObject& go) { return go.transform().AsRectTransform(); }
inline RectTransform* RectTransformOf(const Component& c) { return c.transform().AsRectTransform(); }

// A new object with a rectangle transform (100 x 100, centred on its anchors in the middle of the
// parent) under a parent, or as a root of a scene.
GameObject& CreateUIObject(GameObject& parent, const std::string& name);
GameObject& CreateUIObject(Scene& scene, const std::string& name);

}  // namespace engine
