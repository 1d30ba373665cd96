#pragma once
// An online bookshelf of the home page; it follows the language through the language manager.
#include <string>

#include "engine/core/scene/Component.h"

namespace Tavrek::Story::UI {

class UIBookshelf : public engine::Component {
public:
    std::string bookshelfID;
    // Shown exactly when the misc data lists the shelf for the current language.
    void LanguageDisplayForceUpdate();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tavrek::Story::UI
