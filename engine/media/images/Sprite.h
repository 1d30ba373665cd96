#pragma once
// A sprite: a named rectangle of a texture with a pivot, as images and sprite renderers show it.
// Sizes are in pixels. A sprite may stand without a texture (a content placeholder with a name and
// a size).
#include <memory>
#include <string>

#include "engine/core/scene/Object.h"
#include "engine/core/Vector.h"

namespace engine {

class Texture2D;

class Sprite : public Object {
public:
    explicit Sprite(std::string name = {}, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                    std::shared_ptr<Texture2D> texture = nullptr)
        : Object(std::move(name)), rect(rect), pivot(pivot), texture(std::move(texture)) {}

    // A sprite over rect of the texture, named after the texture. Null (with an error logged) when
    // there is no texture or rect does not lie inside it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);

    Rect rect;
    Vector2 pivot;  // normalised in the rectangle: (0, 0) bottom left, (0.5, 0.5) the centre
    std::shared_ptr<Texture2D> texture;
    float pixelsPerUnit = 100;

    float width() const { return rect.width; }
    float height() const { return rect.height; }
};

}  // namespace engine
