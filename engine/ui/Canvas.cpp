#include "engine/ui/Canvas.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/PerEngine.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/layout/Screen.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
// Nesting goes by the canvas components, enabled or not, so that switching a parent canvas off
// never turns a nested one into a root (whose rectangle would follow the screen).
Canvas* CanvasAbove(const GameObject& go) {
    for (const GameObject* o = go.parent(); o; o = o->parent()) {
        const UiNode& node = UiParts::Of(*o);
        if (!node.hasCanvasPart) continue;
        for (auto& p : node.parts)
            if (p.canvas) return p.canvas;
    }
    return nullptr;
}

// The first canvas down each branch of the loaded scenes, in tree order; gathered again when the
// tree changes.
struct RootCanvases {
    unsigned long structureSeen = ~0ul;
    std::vector<Ref<Canvas>> list;

    void Gather(GameObject& go) {
        if (!go.activeSelf() || go.isDestroying()) return;
        for (auto& p : UiParts::Of(go).parts)
            if (p.canvas) {
                list.emplace_back(p.canvas);
                return;
            }
        for (size_t i = 0; i < go.children().size(); ++i) Gather(*go.children()[i]);
    }
};

PerEngine<RootCanvases> rootCanvases;
}  // namespace

bool Canvas::isRootCanvas() const { return CanvasAbove(gameObject()) == nullptr; }

Canvas& Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* above = CanvasAbove(c->gameObject())) c = above;
    return *c;
}

float Canvas::scaleFactor() const {
    const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    if (root.renderMode == RenderMode::WorldSpace) return 1.f;
    CanvasScaler* scaler = nullptr;
    for (auto& p : UiParts::Of(root.gameObject()).parts)
        if (p.scaler) {
            scaler = p.scaler;
            break;
        }
    float s = scaler && scaler->enabled() ? scaler->ComputeScaleFactor() : 1.f;
    return s > 0 ? s : 1.f;
}

const Canvas& Canvas::sortingCanvas() const {
    if (overrideSorting) return *this;
    Canvas* above = CanvasAbove(gameObject());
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
    RectTransform* rt = RectTransformOf(*this);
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
    auto* e = Engine::Current();
    if (!e) return;
    RootCanvases& roots = rootCanvases.get();
    if (roots.structureSeen != UiChanges::structure()) {
        roots.structureSeen = UiChanges::structure();
        roots.list.clear();
        for (Scene* s : e->loadedScenes())
            for (size_t i = 0; i < s->rootObjects().size(); ++i) roots.Gather(*s->rootObjects()[i]);
    }
    // Each canvas is checked against the screen (a few comparisons when nothing moved).
    for (size_t i = 0; i < roots.list.size(); ++i)
        if (Canvas* c = roots.list[i].get(); c && c->enabled()) c->UpdateRootRect();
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
