/*
 * Keeps a shared pointer to the live component, switches multi-touch off in Start, and offers
 * permission handlers that only write the permission's name and outcome to the log.
 */
#pragma once
// The chat scene's input set-up: multi-touch off when it first runs; the permission callbacks
// only log.
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Application.h"

class Loading : public engine::Component {
public:
    static inline Loading* instance = nullptr;

    void PermissionCallbacks_PermissionDeniedAndDontAskAgain(const std::string& permissionName) {
        engine::Debug::Log(permissionName + " PermissionDeniedAndDontAskAgain");
    }
    void PermissionCallbacks_PermissionGranted(const std::string& permissionName) {
        engine::Debug::Log(permissionName + " PermissionCallbacks_PermissionGranted");
    }
    void PermissionCallbacks_PermissionDenied(const std::string& permissionName) {
        engine::Debug::Log(permissionName + " PermissionCallbacks_PermissionDenied");
    }

protected:
    void Awake() override { instance = this; }
    // The setting belongs to the application, not to this component, and OnDestroy does not turn
    // it back on.
    void Start() override { engine::Application::SetMultiTouchEnabled(false); }
    void OnDestroy() override {
        // If a second component has already taken over the pointer in its Awake, destroying the
        // older one must not clear it.
        if (instance == this) instance = nullptr;
    }
};
