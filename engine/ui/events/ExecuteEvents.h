#pragma once
// Sends an event to the handlers on an object, or to the nearest object from there upwards that
// has one. Only enabled components on active objects handle events; an exception in a handler is
// logged and the others still run.
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/scene/TypeName.h"

namespace engine {

class ExecuteEvents {
public:
    template <class H>
    static bool CanHandleEvent(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && c->enabled()) return true;
        return false;
    }

    // The object itself or its nearest ancestor that handles the event.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = root; go; go = go->parent())
            if (CanHandleEvent<H>(go)) return go;
        return nullptr;
    }

    template <class H, class D>
    static bool Execute(GameObject* target, D& data, void (H::*handler)(D&)) {
        if (!CanHandleEvent<H>(target)) return false;
        std::vector<Ref<Component>> targets;
        for (auto& c : target->components())
            if (dynamic_cast<H*>(c.get()) && c->enabled()) targets.emplace_back(c.get());
        for (auto& ref : targets) {
            Component* c = ref.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            H* h = dynamic_cast<H*>(c);
            try {
                (h->*handler)(data);
            } catch (...) {
                Debug::LogError(SimpleTypeName(typeid(*c)) + " (" + c->name() +
                                "): " + DescribeException(std::current_exception()));
            }
        }
        return true;
    }

    // Sends to the nearest handler from root upwards; returns the object that took it, or none
    // when a handler destroyed it.
    template <class H, class D>
    static GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*handler)(D&)) {
        GameObject* go = GetEventHandler<H>(root);
        if (!go) return nullptr;
        Ref<GameObject> taker = go;
        Execute(go, data, handler);
        return taker.get();
    }
};

}  // namespace engine
