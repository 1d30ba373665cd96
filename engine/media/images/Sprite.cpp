/*
 * Builds a sprite over part of a texture once the texture is known to exist and the rectangle to
 * fit in it; a failed check logs an error and gives null.
 */
#include "engine/media/images/Sprite.h"

#include "engine/core/Debug.h"
#include "engine/media/images/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    if (!texture) {
        Debug::LogError("Sprite.Create: no texture");
        return nullptr;
    }
    // Touching the far edge is allowed: x 48 with width 16 fits a texture 64 wide.
    bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                  rect.xMax() <= static_cast<float>(texture->width()) && rect.yMax() <= static_cast<float>(texture->height());
    if (!inside) {
        Debug::LogError("Sprite.Create: the rectangle lies outside the texture '" + texture->name() + "'");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(texture->name(), rect, pivot, texture);
    // Zero or a negative value keeps the default of 100.
    if (pixelsPerUnit > 0) sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

}  // namespace engine
