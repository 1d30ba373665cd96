/*
 * Decodes a PNG held in memory into 8-bit RGBA rows, top to bottom. DecodePng owns the source, the
 * row table and the libpng structures, and Read works on them under a single setjmp. Libpng pulls
 * its input through ReadBytes; a failed check or callback jumps back to that setjmp, where the
 * message kept in the source becomes the image's error.
 */
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/media/images/ImageDecode.h"

namespace engine {
namespace {

// What libpng's callbacks reach; nothing in them allocates, so a longjmp out of them skips no destructor.
struct PngSource {
    const uint8_t* bytes;
    size_t size;
    size_t offset;
    char message[160];
};

void ReadBytes(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // Since offset never passes size, the subtraction cannot wrap. With size 100 and offset 90, a
    // request for 10 bytes is served and one for 11 ends decoding.
    if (count > source->size - source->offset) png_error(png, "the image data ends early");
    std::memcpy(out, source->bytes + source->offset, count);
    source->offset += count;
}

void OnError(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->message, sizeof source->message, "%s", message);
    // Libpng requires its error handler not to return, so this jump is the only way out.
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

class PngReadStruct {
public:
    explicit PngReadStruct(PngSource& source)
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnError, OnWarning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    ~PngReadStruct() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
    PngReadStruct(const PngReadStruct&) = delete;
    PngReadStruct& operator=(const PngReadStruct&) = delete;
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_;
    png_infop info_;
};

// Everything written after setjmp lives in image or rows, outside this frame's automatic objects.
bool Read(PngReadStruct& reader, PngSource& source, int maxSide, DecodedImage& image, std::vector<png_bytep>& rows) {
    png_structp png = reader.png();
    png_infop info = reader.info();
    if (setjmp(png_jmpbuf(png))) {
        image.error = source.message;
        return false;
    }
    png_set_read_fn(png, &source, ReadBytes);
    png_set_chunk_malloc_max(png, 8u << 20);
    png_set_chunk_cache_max(png, 128);
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // Checked before the pixels are allocated, so a header alone cannot demand a huge buffer: a
    // limit of 8192 caps it at 256 MiB.
    if (width == 0 || height == 0 || width > static_cast<png_uint_32>(maxSide) ||
        height > static_cast<png_uint_32>(maxSide)) {
        std::snprintf(source.message, sizeof source.message, "image of %ux%u is out of bounds", width, height);
        png_longjmp(png, 1);
    }
    // These steps bring palette, grey, 16-bit and RGB images to one layout, R, G, B, A with a byte
    // each. Images without alpha get 255, fully opaque.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below are spaced width * 4 bytes apart, so a longer row would overrun its
    // slot. A width of 3 must give 12.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected pixel layout");
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<size_t>(width) * height * 4);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = image.pixels.data() + static_cast<size_t>(y) * width * 4;
    // Interlaced images revisit their rows in several passes, so libpng gets the whole table, and
    // pixels must not be resized while it is in use.
    png_read_image(png, rows.data());
    return true;
}

}  // namespace

// On failure image may already carry a size and partly filled pixels, so callers must go by the
// return value.
bool DecodePng(const uint8_t* bytes, size_t size, int maxSide, DecodedImage& image) {
    PngSource source{bytes, size, 0, "cannot decode the image"};
    std::vector<png_bytep> rows;
    try {
        PngReadStruct reader(source);
        if (!reader.info()) {
            image.error = "out of memory";
            return false;
        }
        if (Read(reader, source, maxSide, image, rows)) return true;
    } catch (const std::bad_alloc&) {
        image.error = "out of memory";
    }
    return false;
}

}  // namespace engine
