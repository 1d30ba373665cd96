#pragma once
// A book banner of the home page; it follows the language through the language manager.
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/ui/widgets/Button.h"

namespace Tavrek::Story::UI {

class UIBookBanner : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> bannerButtons;

    // The banner's buttons work only in language 0.
    void RefreshMultiLanguageDisplay();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tavrek::Story::UI
