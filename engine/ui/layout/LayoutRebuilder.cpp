#include "engine/ui/layout/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/PerEngine.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiParts.h"

namespace engine {
namespace {

bool HasEnabledGroup(const UiNode& node) {
    for (auto& p : node.parts)
        if (p.layoutGroup && p.component->enabled()) return true;
    return false;
}

bool HasEnabledController(const UiNode& node) {
    for (auto& p : node.parts)
        if (p.controller && p.component->enabled()) return true;
    return false;
}

// Children before parents.
void Calculate(GameObject& go, bool horizontal) {
    if (!go.activeSelf()) return;
    const UiNode& node = UiParts::Of(go);
    if (!node.rect || !(node.hasLayoutElement || node.hasLayoutGroup)) return;
    std::vector<ILayoutElement*> elements;
    for (auto& p : node.parts)
        if (p.element && p.component->enabled()) elements.push_back(p.element);
    if (elements.empty() && !HasEnabledGroup(node)) return;
    for (size_t i = 0; i < go.children().size(); ++i) Calculate(*go.children()[i], horizontal);
    for (auto* e : elements) {
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

// Parents before children; on one object, self controllers before groups.
void Control(GameObject& go, bool horizontal) {
    if (!go.activeSelf()) return;
    const UiNode& node = UiParts::Of(go);
    if (!node.rect || !node.hasLayoutController) return;
    std::vector<ILayoutController*> self, others;
    for (auto& p : node.parts) {
        if (!p.controller || !p.component->enabled()) continue;
        (p.selfController ? self : others).push_back(p.controller);
    }
    if (self.empty() && others.empty()) return;
    for (auto* list : {&self, &others})
        for (auto* c : *list) {
            if (horizontal)
                c->SetLayoutHorizontal();
            else
                c->SetLayoutVertical();
        }
    for (size_t i = 0; i < go.children().size(); ++i) Control(*go.children()[i], horizontal);
}

void Rebuild(GameObject& go) {
    if (!go.activeInHierarchy()) return;
    Calculate(go, true);
    Control(go, true);
    Calculate(go, false);
    Control(go, false);
}

void CollectRoots(GameObject& go, bool parentIsGroup, std::vector<Ref<GameObject>>& roots) {
    if (!go.activeSelf() || go.isDestroying()) return;
    const UiNode& node = UiParts::Of(go);
    if (node.rect && !parentIsGroup && HasEnabledController(node)) roots.emplace_back(&go);
    bool isGroup = node.rect && HasEnabledGroup(node);
    for (size_t i = 0; i < go.children().size(); ++i) CollectRoots(*go.children()[i], isGroup, roots);
}

// The layout roots of the loaded scenes in tree order, gathered again when the tree changes, and
// the change count the last pass started from.
struct LayoutRoots {
    unsigned long structureSeen = ~0ul;
    unsigned long layoutSeen = ~0ul;
    std::vector<Ref<GameObject>> list;
};

PerEngine<LayoutRoots> layoutRoots;

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) { Rebuild(layoutRoot.gameObject()); }

void LayoutRebuilder::RebuildAll() {
    auto* e = Engine::Current();
    if (!e) return;
    LayoutRoots& roots = layoutRoots.get();
    // A pass over unchanged inputs would change nothing. A pass that changes sizes moves the count
    // on, so the next frame checks that the layouts have settled, as a pass every frame would.
    if (roots.layoutSeen == UiChanges::layout()) return;
    if (roots.structureSeen != UiChanges::structure()) {
        roots.structureSeen = UiChanges::structure();
        roots.list.clear();
        for (Scene* s : e->loadedScenes())
            for (size_t i = 0; i < s->rootObjects().size(); ++i)
                CollectRoots(*s->rootObjects()[i], false, roots.list);
    }
    roots.layoutSeen = UiChanges::layout();
    for (size_t i = 0; i < roots.list.size(); ++i)
        if (GameObject* go = roots.list[i].get()) Rebuild(*go);
}

}  // namespace engine
