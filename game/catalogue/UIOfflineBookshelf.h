#pragma once
// A shelf of the built-in books; it is on the language manager's refresh list.
#include <string>

#include "engine/core/Component.h"

namespace Tavrek::Story::UI {

class UIOfflineBookshelf : public engine::Component {
public:
    void RefreshLanguageDisplay();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tavrek::Story::UI
