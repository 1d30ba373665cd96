#pragma once
// A view of the named-popup package: a part of a screen shown and hidden by name.
#include <string>

#include "engine/core/scene/Component.h"

namespace engine {

class UIView : public Component {
public:
    std::string viewName;  // the object's name when empty

    const std::string& ViewName() const { return viewName.empty() ? name() : viewName; }
    void Show();
    void Hide();
    bool IsActive() const;

    // The first view of that name in the loaded scenes, active or not.
    static UIView* FindView(const std::string& name);
    // False, with a warning, when there is no such view.
    static bool ShowView(const std::string& name);
    static bool HideView(const std::string& name);
    static bool IsViewActive(const std::string& name);
};

}  // namespace engine
