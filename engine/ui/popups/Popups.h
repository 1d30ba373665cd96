#pragma once
// The named-popup package: popup templates registered by name, and their instances, which live
// hidden under the popup canvas (a screen-space canvas drawn over the pages) until shown.
// Templates are registered per engine (the game registers them at start-up).
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class UIPopup;

class Popups {
public:
    static constexpr int kCanvasOrder = 100;
    static constexpr const char* kCanvasLayer = "UI";

    // A template replaces any registered under its name. Its root gets a rectangle filling the
    // popup canvas, a canvas group and a UIPopup unless the template adds them.
    static void Register(Prefab popupTemplate);
    static bool IsRegistered(const std::string& name);

    // A new hidden instance (its components created); nullptr, with an error, for an unknown name.
    static UIPopup* GetNewInstance(const std::string& name);
    // The latest live instance of that name, else a new one.
    static UIPopup* Get(const std::string& name);
    // The latest live instance, or nullptr.
    static UIPopup* Find(const std::string& name);

    static bool Show(const std::string& name);
    static bool Hide(const std::string& name);
    static bool IsVisible(const std::string& name);

    // Live instances in creation order.
    static std::vector<UIPopup*> Instances();
    static GameObject& canvas();
};

}  // namespace engine
