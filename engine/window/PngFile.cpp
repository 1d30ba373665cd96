/*
 * Encodes RGBA pixels as PNG through libpng's simplified API, either into a byte vector or
 * straight into a file. Both ways check the buffer against the dimensions first, then describe it
 * to libpng with the same header.
 */
#include "engine/window/PngFile.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace {
png_image Header(int width, int height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng refuses an image whose version is not set; the zeroed rest means no prior state and
    // no flags.
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return image;
}

// libpng is given no buffer length and reads by the dimensions alone, so the size must match
// exactly: 2 by 3 pixels need 24 bytes. The product is taken in size_t so that large dimensions do
// not overflow int.
bool Fits(int width, int height, const std::vector<uint8_t>& rgba) {
    return width > 0 && height > 0 && rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}
}  // namespace

std::vector<uint8_t> PngFile::Encode(int width, int height, const std::vector<uint8_t>& rgba) {
    if (!Fits(width, height, rgba)) return {};
    png_image image = Header(width, height);
    png_alloc_size_t size = 0;
    // Without a buffer this call only reports the size needed; the second call does the writing.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

bool PngFile::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                    std::string& error) {
    if (!Fits(width, height, rgba)) {
        error = "no pixels to write";
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    png_image image = Header(width, height);
    if (!png_image_write_to_stdio(&image, file.get(), 0, rgba.data(), 0, nullptr)) {
        error = "cannot write " + path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    // Flushed here so that a full disk is reported instead of going unnoticed when the file
    // closes.
    if (std::fflush(file.get()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace engine
