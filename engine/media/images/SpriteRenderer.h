#pragma once
// Shows a sprite in the world, tinted, in a sorting layer and order (headless: the data only).
#include <memory>
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/Vector.h"
#include "engine/media/images/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace engine
