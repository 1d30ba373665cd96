#include "engine/media/Texture2D.h"

#include <stb_image.h>

#include <climits>
#include <cstring>

#include "engine/core/Debug.h"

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
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) { return LoadImage(bytes.data(), bytes.size()); }

bool Texture2D::LoadImage(const uint8_t* bytes, size_t size) {
    if (!bytes || size == 0) return Fail(name(), "no image data");
    if (!IsPng(bytes, size) && !IsJpeg(bytes, size)) return Fail(name(), "not a PNG or JPEG image");
    if (size > static_cast<size_t>(INT_MAX)) return Fail(name(), "image data too large");
    int len = static_cast<int>(size);
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, len, &w, &h, &channels))
        return Fail(name(), std::string("cannot read the image header (") + stbi_failure_reason() + ")");
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
        return Fail(name(), "image of " + std::to_string(w) + "x" + std::to_string(h) + " is out of bounds");
    stbi_uc* data = stbi_load_from_memory(bytes, len, &w, &h, &channels, 4);
    if (!data) return Fail(name(), std::string("cannot decode the image (") + stbi_failure_reason() + ")");
    width_ = w;
    height_ = h;
    pixels_.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace engine
