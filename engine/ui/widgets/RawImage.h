#pragma once
// A texture drawn in its rectangle (a video frame, a downloaded picture), with a UV rectangle.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture2D;

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
