#include "engine/ui/LayoutRebuilder.h"

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class I>
std::vector<I*> Enabled(const GameObject& go) {
    std::vector<I*> out;
    for (auto& c : go.components())
        if (auto* i = dynamic_cast<I*>(c.get()); i && c->isActiveAndEnabled()) out.push_back(i);
    return out;
}

RectTransform* RectOf(const GameObject& go) { return dynamic_cast<RectTransform*>(&go.transform()); }

void Calculate(GameObject& go, bool horizontal) {
    if (!go.activeSelf() || !RectOf(go)) return;
    auto elements = Enabled<ILayoutElement>(go);
    if (elements.empty() && Enabled<ILayoutGroup>(go).empty()) return;
    for (size_t i = 0; i < go.children().size(); ++i) Calculate(*go.children()[i], horizontal);
    for (auto* e : elements) {
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void Control(GameObject& go, bool horizontal) {
    if (!go.activeSelf() || !RectOf(go)) return;
    auto controllers = Enabled<ILayoutController>(go);
    if (controllers.empty()) return;
    auto apply = [&](ILayoutController* c) {
        if (horizontal)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    };
    for (auto* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) apply(c);
    for (auto* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) apply(c);
    for (size_t i = 0; i < go.children().size(); ++i) Control(*go.children()[i], horizontal);
}

void Rebuild(GameObject& go) {
    Calculate(go, true);
    Control(go, true);
    Calculate(go, false);
    Control(go, false);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) { Rebuild(layoutRoot.gameObject()); }

void LayoutRebuilder::RebuildAll() {
    std::vector<Ref<GameObject>> roots;
    VisitLoadedObjects(
        [&](GameObject& go) {
            if (!RectOf(go) || Enabled<ILayoutController>(go).empty()) return true;
            GameObject* parent = go.parent();
            if (!parent || Enabled<ILayoutGroup>(*parent).empty()) roots.emplace_back(&go);
            return true;
        },
        false);
    for (auto& r : roots)
        if (auto* go = r.get(); go && go->activeInHierarchy()) Rebuild(*go);
}

}  // namespace engine
