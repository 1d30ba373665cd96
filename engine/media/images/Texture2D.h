#pragma once
// An image in memory: size and RGBA pixels, decoded from PNG or JPEG bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/scene/Object.h"

namespace engine {

class Texture2D : public Object {
public:
    // A blank texture; a side below 1 or above kMaxSide gives an empty one.
    explicit Texture2D(int width = 2, int height = 2, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    // Rows top to bottom, 4 bytes (r, g, b, a) per pixel.
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Decodes PNG or JPEG bytes into this texture, which takes the image's size. Other or damaged
    // bytes, and images larger than kMaxSide on a side (checked on the header, before any pixel is
    // decoded), return false, log a warning saying why and leave the texture empty (0 x 0).
    bool LoadImage(const std::vector<uint8_t>& bytes);
    bool LoadImage(const uint8_t* bytes, size_t size);

    static constexpr int kMaxSide = 8192;

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
