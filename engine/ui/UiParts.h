#pragma once
// What each component of an object is to the UI layer (layout element, controller, canvas,
// graphic, ...). Casting is costly, so this is worked out once per component list and reused
// while the object's components stay the same; a rectangle transform keeps its object's.
#include <utility>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class Component;
class GameObject;
class Graphic;
class GraphicRaycaster;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class Mask;
class RectTransform;

struct UiPart {
    Component* component = nullptr;
    ILayoutElement* element = nullptr;
    ILayoutController* controller = nullptr;
    bool selfController = false;
    bool layoutGroup = false;
    ILayoutIgnorer* ignorer = nullptr;
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Mask* mask = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    CanvasScaler* scaler = nullptr;
};

struct UiNode {
    RectTransform* rect = nullptr;  // null for a plain transform
    std::vector<UiPart> parts;      // the components after the transform, in order
    bool hasLayoutElement = false;
    bool hasLayoutController = false;
    bool hasLayoutGroup = false;
    bool hasCanvasPart = false;  // a canvas, canvas group or mask
};

// A node together with the component list it was worked out from.
struct UiNodeCache {
    std::vector<std::pair<const Component*, int>> key;  // component and instance id, transform first
    UiNode node;

    const UiNode& Get(const GameObject& go);
    void Build(const GameObject& go);
};

class UiParts {
public:
    // Valid until the object's components change or the object is destroyed.
    static const UiNode& Of(const GameObject& go);
};

}  // namespace engine
