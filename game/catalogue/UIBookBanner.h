#pragma once
// A book banner of the home page; it follows the language through the language manager.
#include <string>

#include "engine/core/Component.h"

namespace Tavrek::Story::UI {

class UIBookBanner : public engine::Component {
public:
    void RefreshMultiLanguageDisplay();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tavrek::Story::UI
