#pragma once
// The star reward of a main-story chapter: one shard, then the rate-us prompt or home.
#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Routine.h"
#include "engine/ui/widgets/Button.h"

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
