/*
 * Keeps a texture's size and pixel buffer in step, whether it is blank or decoded. LoadImage picks
 * the decoder by the leading signature bytes, decodes into a separate DecodedImage, then either
 * moves the result in or empties the texture and logs the reason.
 */
#include "engine/media/images/Texture2D.h"

#include <cstring>

#include "engine/core/Debug.h"
#include "engine/media/images/ImageDecode.h"

namespace engine {
namespace {
bool IsPng(const uint8_t* b, size_t n) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return n >= 8 && std::memcmp(b, sig, 8) == 0;
}
bool IsJpeg(const uint8_t* b, size_t n) { return n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

bool Fail(const std::string& name, const std::string& why) {
    Debug::LogWarning("Texture2D.LoadImage" + (name.empty() ? std::string() : " '" + name + "'") + ": " + why);
    return false;
}
}  // namespace

Texture2D::Texture2D(int width, int height, std::string name)
    : Object(std::move(name)), width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {
    if (width_ > kMaxSide || height_ > kMaxSide) {
        Debug::LogWarning("Texture2D '" + this->name() + "': " + std::to_string(width) + "x" + std::to_string(height) +
                          " is out of bounds; the texture is empty");
        width_ = height_ = 0;
    }
    // Zero bytes are transparent black; a 2 x 2 texture holds 16 of them, and an empty one holds
    // none.
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) { return LoadImage(bytes.data(), bytes.size()); }

bool Texture2D::LoadImage(const uint8_t* bytes, size_t size) {
    DecodedImage image;
    if (!bytes || size == 0)
        image.error = "no image data";
    else if (!IsPng(bytes, size) && !IsJpeg(bytes, size))
        image.error = "not a PNG or JPEG image";
    else if (IsPng(bytes, size) ? DecodePng(bytes, size, kMaxSide, image) : DecodeJpeg(bytes, size, kMaxSide, image))
        image.error.clear();
    // The error text alone decides the outcome here, so a decoder that returns false must also set
    // it.
    if (!image.error.empty()) {
        width_ = height_ = 0;
        pixels_.clear();
        return Fail(name(), image.error);
    }
    width_ = image.width;
    height_ = image.height;
    // Moved rather than copied, as a full-size image takes 256 MiB.
    pixels_ = std::move(image.pixels);
    return true;
}

}  // namespace engine
