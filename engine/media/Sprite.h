#pragma once
// A sprite: a named rectangle of a texture with a pivot. Sizes are in pixels.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {

class Texture2D;

class Sprite : public Object {
public:
    explicit Sprite(std::string name = {}, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                    std::shared_ptr<Texture2D> texture = nullptr)
        : Object(std::move(name)), rect(rect), pivot(pivot), texture(std::move(texture)) {}

    Rect rect;
    Vector2 pivot;  // normalised in the rectangle
    std::shared_ptr<Texture2D> texture;

    float width() const { return rect.width; }
    float height() const { return rect.height; }
};

}  // namespace engine
