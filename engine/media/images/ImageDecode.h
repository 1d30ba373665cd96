#pragma once
// PNG (libpng) and JPEG (libjpeg-turbo) decoding into 8-bit RGBA. The size bound is checked on the
// header, before any pixel is decoded; damaged data is an error, never a partial image.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows top to bottom, r, g, b, a
    std::string error;            // why decoding failed
};

// Each returns false with image.error set on damaged data or a side above maxSide; the other fields
// of image then mean nothing.
bool DecodePng(const uint8_t* bytes, size_t size, int maxSide, DecodedImage& image);
bool DecodeJpeg(const uint8_t* bytes, size_t size, int maxSide, DecodedImage& image);

}  // namespace engine
