#pragma once
// A surface the UI is drawn on. A root canvas in screen space covers the screen: its rectangle is
// the screen size divided by the scale factor and its scale is the scale factor, so world space
// is screen pixels. A nested canvas sorts with its parent unless it overrides the sorting.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"

namespace engine {

class GameObject;
class RectTransform;
class Scene;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // No canvas above it.
    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // The root canvas's scale factor (its canvas scaler's, or 1).
    float scaleFactor() const;
    // The canvas whose layer and order this one draws with.
    const Canvas& sortingCanvas() const;
    // Position of the sorting layer in the project's list (unknown names sort as the first layer).
    int sortingLayerIndex() const;

    // Brings the screen-space root canvases in step with the screen, then rebuilds every layout.
    static void ForceUpdateCanvases();
    // The root canvases (the first canvas down each branch, kept in a list that is gathered again
    // when the tree changes) in step with the screen.
    static void UpdateScreenCanvases();

    // The project's sorting layers, bottom first.
    static const std::vector<std::string>& sortingLayers();
    static int SortingLayerIndex(const std::string& name);

    void OnEnable() override;

private:
    void UpdateRootRect();
};

// A root screen-space canvas with a canvas scaler and a graphic raycaster.
GameObject& CreateCanvas(Scene& scene, const std::string& name, int sortingOrder = 0);

}  // namespace engine
