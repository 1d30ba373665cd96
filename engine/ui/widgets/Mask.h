#pragma once
// Clips its children to its rectangle: the pointer reaches them only inside it.
#include "engine/core/scene/Component.h"

namespace engine {

class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
