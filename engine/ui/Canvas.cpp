#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
Canvas* EnabledCanvasAbove(const GameObject& go) {
    for (const GameObject* o = go.parent(); o; o = o->parent())
        for (auto* c : o->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const { return EnabledCanvasAbove(gameObject()) == nullptr; }

Canvas& Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* above = EnabledCanvasAbove(c->gameObject())) c = above;
    return *c;
}

float Canvas::scaleFactor() const {
    const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    if (root.renderMode == RenderMode::WorldSpace) return 1.f;
    auto* scaler = root.GetComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->ComputeScaleFactor() : 1.f;
    return s > 0 ? s : 1.f;
}

const Canvas& Canvas::sortingCanvas() const {
    if (overrideSorting) return *this;
    Canvas* above = EnabledCanvasAbove(gameObject());
    return above ? above->sortingCanvas() : *this;
}

int Canvas::sortingLayerIndex() const { return SortingLayerIndex(sortingLayerName); }

const std::vector<std::string>& Canvas::sortingLayers() {
    static const std::vector<std::string> layers{"Default", "UI"};
    return layers;
}

int Canvas::SortingLayerIndex(const std::string& name) {
    const auto& layers = sortingLayers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return 0;
}

void Canvas::OnEnable() {
    UiSystem::Bind();
    if (isRootCanvas()) UpdateRootRect();
}

void Canvas::UpdateRootRect() {
    if (renderMode == RenderMode::WorldSpace) return;
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    float s = scaleFactor();
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    Vector3 scale{parentScale.x != 0 ? s / parentScale.x : s, parentScale.y != 0 ? s / parentScale.y : s, 1.f};
    Vector3 centre{screen.x / 2, screen.y / 2, 0};
    if (rt->anchorMin() == Vector2{} && rt->anchorMax() == Vector2{} && rt->pivot() == Vector2{0.5f, 0.5f} &&
        rt->sizeDelta() == screen / s && rt->localScale == scale && rt->localEulerAngles == Vector3{} &&
        rt->position() == centre)
        return;
    rt->SetAnchors({}, {});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / s);
    rt->localScale = scale;
    rt->localEulerAngles = {};
    rt->SetPosition(centre);
    rt->RefreshTree();
}

void Canvas::UpdateScreenCanvases() {
    VisitLoadedObjects(
        [](GameObject& go) {
            for (auto* c : go.GetComponents<Canvas>())
                if (c->enabled() && c->isRootCanvas()) c->UpdateRootRect();
            return true;
        },
        false);
}

void Canvas::ForceUpdateCanvases() {
    UpdateScreenCanvases();
    LayoutRebuilder::RebuildAll();
}

GameObject& CreateCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& go = CreateUIObject(scene, name);
    go.AddComponent<Canvas>().sortingOrder = sortingOrder;
    go.AddComponent<CanvasScaler>();
    go.AddComponent<GraphicRaycaster>();
    return go;
}

}  // namespace engine
