#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <csetjmp>
#include <new>

#include "engine/media/images/ImageDecode.h"

namespace engine {
namespace {

// A progressive image with thousands of scans decodes for minutes; real ones have a dozen.
constexpr int kMaxScans = 500;

// libjpeg's error manager with a way back; nothing here allocates, so a longjmp skips no destructor.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->back, 1);
}

// Warnings (level -1) mean damaged data: the image would be partly made up, so they end decoding too.
void OnMessage(j_common_ptr cinfo, int level) {
    if (level < 0) OnError(cinfo);
}

void OnProgress(j_common_ptr cinfo) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decompress->input_scan_number > kMaxScans) {
        auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
        std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxScans);
        std::longjmp(errors->back, 1);
    }
}

// The decompressor, destroyed on every path.
struct JpegDecompress {
    jpeg_decompress_struct cinfo{};
    jpeg_progress_mgr progress{};
    JpegErrors errors{};
    // Safe on a never-created decompressor too: it frees only what its memory manager holds.
    ~JpegDecompress() { jpeg_destroy_decompress(&cinfo); }
};

// Everything written after setjmp lives in d or image, outside this frame's automatic objects.
bool Read(JpegDecompress& d, const uint8_t* bytes, size_t size, int maxSide, DecodedImage& image) {
    if (setjmp(d.errors.back)) {
        image.error = d.errors.message;
        return false;
    }
    jpeg_create_decompress(&d.cinfo);
    d.progress.progress_monitor = OnProgress;
    d.cinfo.progress = &d.progress;
    jpeg_mem_src(&d.cinfo, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&d.cinfo, TRUE);
    JDIMENSION width = d.cinfo.image_width, height = d.cinfo.image_height;
    if (width == 0 || height == 0 || width > static_cast<JDIMENSION>(maxSide) ||
        height > static_cast<JDIMENSION>(maxSide)) {
        std::snprintf(d.errors.message, sizeof d.errors.message, "image of %ux%u is out of bounds", width, height);
        std::longjmp(d.errors.back, 1);
    }
    d.cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&d.cinfo);
    if (d.cinfo.output_width != width || d.cinfo.output_height != height || d.cinfo.output_components != 4) {
        std::snprintf(d.errors.message, sizeof d.errors.message, "unexpected pixel layout");
        std::longjmp(d.errors.back, 1);
    }
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<size_t>(width) * height * 4);
    while (d.cinfo.output_scanline < height) {
        JSAMPROW row = image.pixels.data() + static_cast<size_t>(d.cinfo.output_scanline) * width * 4;
        jpeg_read_scanlines(&d.cinfo, &row, 1);
    }
    jpeg_finish_decompress(&d.cinfo);
    return true;
}

}  // namespace

bool DecodeJpeg(const uint8_t* bytes, size_t size, int maxSide, DecodedImage& image) {
    try {
        JpegDecompress d;
        d.cinfo.err = jpeg_std_error(&d.errors.manager);
        d.errors.manager.error_exit = OnError;
        d.errors.manager.emit_message = OnMessage;
        if (Read(d, bytes, size, maxSide, image)) return true;
    } catch (const std::bad_alloc&) {
        image.error = "out of memory";
    }
    return false;
}

}  // namespace engine
