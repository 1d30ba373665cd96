#include "engine/ui/UiParts.h"

#include <unordered_map>

#include "engine/core/scene/GameObject.h"
#include "engine/core/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/widgets/Mask.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {
namespace {

bool Matches(const UiNodeCache& e, const GameObject& go) {
    const auto& comps = go.components();
    if (comps.size() != e.key.size()) return false;
    for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() != e.key[i].first || comps[i]->GetInstanceID() != e.key[i].second) return false;
    return true;
}

}  // namespace

void UiNodeCache::Build(const GameObject& go) {
    UiNodeCache& e = *this;
    e.key.clear();
    e.node = {};
    const auto& comps = go.components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        e.key.emplace_back(c, c->GetInstanceID());
        if (i == 0) {
            e.node.rect = static_cast<Transform*>(c)->AsRectTransform();
            continue;
        }
        UiPart p;
        p.component = c;
        p.element = dynamic_cast<ILayoutElement*>(c);
        p.controller = dynamic_cast<ILayoutController*>(c);
        p.selfController = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
        p.layoutGroup = dynamic_cast<ILayoutGroup*>(c) != nullptr;
        p.ignorer = dynamic_cast<ILayoutIgnorer*>(c);
        p.canvas = dynamic_cast<Canvas*>(c);
        p.graphic = dynamic_cast<Graphic*>(c);
        p.canvasGroup = dynamic_cast<CanvasGroup*>(c);
        p.mask = dynamic_cast<Mask*>(c);
        p.raycaster = dynamic_cast<GraphicRaycaster*>(c);
        p.scaler = dynamic_cast<CanvasScaler*>(c);
        e.node.hasLayoutElement |= p.element != nullptr;
        e.node.hasLayoutController |= p.controller != nullptr;
        e.node.hasLayoutGroup |= p.layoutGroup;
        e.node.hasCanvasPart |= p.canvas || p.canvasGroup || p.mask;
        e.node.parts.push_back(p);
    }
}

namespace {

// Objects with a plain transform; a rectangle transform keeps its object's node itself.
class Cache {
public:
    const UiNode& Of(const GameObject& go) {
        int frame = Time::frameCount();
        if (frame != frame_) {
            frame_ = frame;
            ++tick_;
            Prune();
        }
        Entry& e = entries_[go.GetInstanceID()];
        e.lastUsed = tick_;
        return e.cache.Get(go);
    }

private:
    struct Entry {
        UiNodeCache cache;
        long lastUsed = 0;
    };

    // Objects not looked at for a while (most of them destroyed) leave the cache.
    void Prune() {
        if (entries_.size() < 4096) return;
        std::erase_if(entries_, [&](const auto& kv) { return kv.second.lastUsed < tick_ - 120; });
    }

    std::unordered_map<int, Entry> entries_;
    int frame_ = -1;
    long tick_ = 0;  // counts frames across engines
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

const UiNode& UiNodeCache::Get(const GameObject& go) {
    if (!Matches(*this, go)) Build(go);
    return node;
}

const UiNode& UiParts::Of(const GameObject& go) {
    if (RectTransform* rt = go.transform().AsRectTransform()) return rt->uiNode();
    return TheCache().Of(go);
}

}  // namespace engine
