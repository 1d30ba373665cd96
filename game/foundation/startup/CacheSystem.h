#pragma once
// Clears the configured cache folders once per local date, when it is created.
#include "engine/core/scene/Component.h"

namespace Tavrek::Story {

class CacheSystem : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace Tavrek::Story
