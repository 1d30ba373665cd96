#pragma once
// Draws an object's mesh (a skeleton's, say) with its materials, in a sorting layer and order
// (headless: the data only).
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::vector<std::string> materials;  // material names
};

}  // namespace engine
