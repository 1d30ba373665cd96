#pragma once
// One message of the in-story chat. The least of it so far: whether its typing has ended.
#include "engine/core/Component.h"

namespace Tavrek::Story::UI {

class UIMsgDialog : public engine::Component {
public:
    bool isFinished() const { return isFinished_; }
    void SetFinished(bool finished) { isFinished_ = finished; }

private:
    bool isFinished_ = true;
};

}  // namespace Tavrek::Story::UI
