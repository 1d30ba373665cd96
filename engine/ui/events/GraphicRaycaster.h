#pragma once
// Lets the pointer reach the graphics of its canvas. A canvas without an enabled raycaster (a
// nested one included) is seen but not touched.
#include "engine/core/scene/Component.h"

namespace engine {

class GraphicRaycaster : public Component {};

}  // namespace engine
