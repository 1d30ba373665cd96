#pragma once
// The creation rule of the persistent managers: the first instance is kept and survives scene
// loads; a later copy destroys its own object.
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

// What the kept instance marks to survive scene loads: its own object (a manager on a root
// object of its own), or the root above it (a manager under a parent, whose whole tree persists;
// nothing to do when that root already persists).
enum class PersistentObject { Self, Root };

// True when `self` became the instance. A copy logs `duplicateLog` (when given) as it goes.
template <class T>
bool ClaimPersistentInstance(T*& instance, T& self, std::string_view duplicateLog = {},
                             PersistentObject keep = PersistentObject::Self) {
    if (instance != nullptr && instance != &self) {
        engine::Destroy(&self.gameObject());
        if (!duplicateLog.empty()) engine::Debug::Log(duplicateLog);
        return false;
    }
    instance = &self;
    engine::DontDestroyOnLoad(keep == PersistentObject::Root ? *self.gameObject().root() : self.gameObject());
    return true;
}

// Clears the instance when `self` holds it.
template <class T>
void ReleasePersistentInstance(T*& instance, T& self) {
    if (instance == &self) instance = nullptr;
}
