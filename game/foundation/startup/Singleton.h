#pragma once
// Base of components that exist once for the whole run: found in the loaded scenes or created
// on first use, and kept across scene loads. Once the instance quits or is destroyed the class
// is shut down and hands out none for the rest of the run.
#include <mutex>

#include "engine/core/scene/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineRun.h"
#include "engine/core/scene/TypeName.h"
#include "engine/text/Format.h"

namespace Tavrek::Utility {

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        StartOfRun();
        if (m_ShuttingDown) {
            engine::Debug::LogWarning("[Singleton] Instance '" + engine::FullTypeName<T>() +
                                      "' already destroyed. Returning null.");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> hold(m_Lock);
        if (!m_Instance) {
            if (T* found = engine::FindObjectOfType<T>()) {
                m_Instance = found;
            } else {
                engine::GameObject& singletonObject =
                    engine::CreateGameObject(engine::Format("[Singletone] {0}", engine::FullTypeName<T>()));
                m_Instance = &singletonObject.AddComponent<T>();
                engine::DontDestroyOnLoad(singletonObject);
            }
        }
        return m_Instance.get();
    }

private:
    void OnApplicationQuit() final { ShutDown(); }
    void OnDestroy() final { ShutDown(); }

    static void ShutDown() {
        StartOfRun();
        m_ShuttingDown = true;
    }

    // Class-level state belongs to one run of the engine.
    static void StartOfRun() {
        if (s_run.Same()) return;
        m_ShuttingDown = false;
        m_Instance = nullptr;
    }

    static inline bool m_ShuttingDown = false;
    // Recursive, so that a T whose creation reads Instance does not wait on itself.
    static inline std::recursive_mutex m_Lock;
    static inline engine::Ref<T> m_Instance;
    static inline engine::EngineRun s_run;
};

}  // namespace Tavrek::Utility
