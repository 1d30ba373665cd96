#pragma once
// The star reward of a main-story chapter: one shard, then the rate-us prompt or home.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

namespace Tavrek::Story::UI {

class UIPopupRewardStar : public engine::Component {
public:
    engine::Ref<engine::Button> getStarBtn;

    void OnClickGetStar();

protected:
    void Start() override;

private:
    engine::Routine AddStar();
};

}  // namespace Tavrek::Story::UI
