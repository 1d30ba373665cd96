#pragma once
// Base of components that exist once per loaded scene: found in the loaded scenes or created in
// the active scene on first use, and gone with that scene.
#include "engine/core/scene/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/TypeName.h"

namespace Tavrek::Utility {

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (m_instance) return m_instance.get();
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            engine::GameObject& created = engine::CreateGameObject("[Scene Singleton]" + engine::SimpleTypeName<T>());
            found = &created.AddComponent<T>();
        }
        m_instance = found;
        return found;
    }

    // One exists in the loaded scenes (none is created).
    static bool Exists() { return m_instance || engine::FindObjectOfType<T>() != nullptr; }
    // The instance handed out is still alive; no search, so it is safe while scenes are torn down.
    static bool HasInstance() { return static_cast<bool>(m_instance); }

protected:
    // A subclass that overrides this clears the instance too (calling this one does).
    void OnDestroy() override { m_instance = nullptr; }

    static inline engine::Ref<T> m_instance;
};

}  // namespace Tavrek::Utility
