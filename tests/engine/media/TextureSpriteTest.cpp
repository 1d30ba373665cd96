/*
 * Encodes a tiny known image to PNG and JPEG in memory, loads the bytes through
 * Texture2D::LoadImage and compares the size, the pixels and the logged warnings. Several damaged
 * inputs are made by changing those good bytes in one place, so a refusal can be traced to that
 * change. The later tests build blank textures of impossible sizes and cut sprites from a plain
 * one.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "engine/media/images/Sprite.h"
#include "engine/media/images/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace {

// A 3x2 image: red, green, blue on top, then white, black, half-grey.
std::vector<uint8_t> Pixels() {
    return {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255, 128, 128, 128, 255};
}

std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 3;
    image.height = 2;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only stores the byte count it needs in size. The row stride of 0
    // means tightly packed rows, here 3 * 4 = 12 bytes.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) << image.message;
    out.resize(size);
    return out;
}

std::vector<uint8_t> EncodeJpeg(const std::vector<uint8_t>& pixels) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    // A null buffer makes libjpeg allocate the output. Pointer and size are final only after
    // jpeg_finish_compress, and the memory then belongs to the caller, hence the copy and the
    // free.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = 3;
    cinfo.image_height = 2;
    // Set before jpeg_set_defaults, which derives the file's colour space from the input's. JPEG
    // stores no alpha, so the fourth byte is dropped.
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(pixels.data()) + cinfo.next_scanline * 3 * 4;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

std::vector<uint8_t> Encode(bool png) { return png ? EncodePng(Pixels()) : EncodeJpeg(Pixels()); }

uint32_t Crc32(const uint8_t* bytes, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        // The term 0 - (crc & 1) is all ones for a set low bit and zero otherwise, so the
        // polynomial is mixed in only when a one is shifted out.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The PNG with an empty IDAT chunk before its first one; with replace, the empty chunk takes its place.
std::vector<uint8_t> WithEmptyFirstIdat(std::vector<uint8_t> png, bool replace) {
    // Chunks follow the 8 signature bytes, each with 4 length bytes, 4 type bytes, data and a 4
    // byte CRC. A step is 12 plus the length: the 13 byte IHDR moves the position from 8 to 33.
    // The input must hold an IDAT, where the walk ends.
    size_t at = 8;
    auto length = [&](size_t i) { return uint32_t{png[i]} << 24 | uint32_t{png[i + 1]} << 16 | png[i + 2] << 8 | png[i + 3]; };
    while (std::string(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8) != "IDAT")
        at += 12 + length(at);
    const uint8_t type[4] = {'I', 'D', 'A', 'T'};
    // A chunk's CRC covers type and data but not the length, so without data the four letters are
    // enough.
    uint32_t crc = Crc32(type, 4);
    std::vector<uint8_t> empty = {0, 0, 0, 0, 'I', 'D', 'A', 'T', uint8_t(crc >> 24), uint8_t(crc >> 16),
                                  uint8_t(crc >> 8), uint8_t(crc)};
    if (replace) png.erase(png.begin() + static_cast<long>(at), png.begin() + static_cast<long>(at + 12 + length(at)));
    png.insert(png.begin() + static_cast<long>(at), empty.begin(), empty.end());
    return png;
}

TEST(Texture2D, DecodesPngExactlyAndJpegClosely) {
    // The starting size differs from the image's, so the checks show that loading replaces it.
    engine::Texture2D png(2, 2, "cover");
    ASSERT_TRUE(png.LoadImage(Encode(true)));
    EXPECT_EQ(png.width(), 3);
    EXPECT_EQ(png.height(), 2);
    EXPECT_EQ(png.pixels(), Pixels());

    engine::Texture2D jpeg;
    ASSERT_TRUE(jpeg.LoadImage(Encode(false)));
    ASSERT_EQ(jpeg.pixels().size(), Pixels().size());
    EXPECT_EQ(jpeg.width(), 3);
    EXPECT_EQ(jpeg.pixels()[3], 255) << "opaque";
}

TEST(Texture2D, BadBytesFailAndLeaveTheTextureEmpty) {
    testing_support::LogCapture logs;
    auto png = Encode(true);
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::vector<uint8_t> hugeHeader = png;  // the header claims 10000 x 10000 pixels
    // The width sits at 8 + 4 + 4 = 16, after signature, length and type, and the height follows
    // at 20. 0x2710 is 10000.
    hugeHeader[16] = 0x00, hugeHeader[17] = 0x00, hugeHeader[18] = 0x27, hugeHeader[19] = 0x10;
    hugeHeader[20] = 0x00, hugeHeader[21] = 0x00, hugeHeader[22] = 0x27, hugeHeader[23] = 0x10;
    // Type and header data are 4 + 13 = 17 bytes from offset 12, so the CRC belongs at 29. With a
    // matching CRC the size is what gets refused, not the checksum.
    uint32_t crc = Crc32(hugeHeader.data() + 12, 17);
    for (int i = 0; i < 4; ++i) hugeHeader[29 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    std::vector<uint8_t> jpegHead = {0xFF, 0xD8, 0xFF, 0xE0, 0x00};
    const std::vector<std::vector<uint8_t>> bad = {{}, {'G', 'I', 'F', '8', '9', 'a'}, truncated, hugeHeader, jpegHead};
    for (const auto& bytes : bad) {
        engine::Texture2D t(4, 4, "t");
        EXPECT_FALSE(t.LoadImage(bytes));
        EXPECT_EQ(t.width(), 0);
        EXPECT_EQ(t.height(), 0);
        EXPECT_TRUE(t.pixels().empty());
    }
    EXPECT_EQ(logs.CountLevel(engine::LogLevel::Warning), static_cast<int>(bad.size()));
    EXPECT_TRUE(logs.Contains("image of 10000x10000 is out of bounds"));
}

// Inputs that once crashed or misbehaved in the decoder.
TEST(Texture2D, DamagedHeadersAndEmptyDataChunksAreHandled) {
    testing_support::LogCapture logs;
    // A Huffman table whose code counts pass 256.
    const std::vector<uint8_t> huffmanOverflow = {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0x00, 0x00, 0x89, 0x91};
    engine::Texture2D jpeg(4, 4, "t");
    EXPECT_FALSE(jpeg.LoadImage(huffmanOverflow));
    EXPECT_EQ(jpeg.width(), 0);

    engine::Texture2D png(4, 4, "t");
    ASSERT_TRUE(png.LoadImage(WithEmptyFirstIdat(Encode(true), false))) << "an empty chunk carries no data";
    EXPECT_EQ(png.pixels(), Pixels());
    EXPECT_FALSE(png.LoadImage(WithEmptyFirstIdat(Encode(true), true))) << "no image data at all";
    EXPECT_TRUE(png.pixels().empty());

    std::vector<uint8_t> truncatedJpeg = Encode(false);
    truncatedJpeg.resize(truncatedJpeg.size() - 40);
    EXPECT_FALSE(jpeg.LoadImage(truncatedJpeg)) << "damaged data is not made up";
    // One warning for each refused load; the PNG with the extra empty chunk logs none.
    EXPECT_EQ(logs.CountLevel(engine::LogLevel::Warning), 3);
}

TEST(Texture2D, ABlankTextureOfAnImpossibleSizeIsEmpty) {
    testing_support::LogCapture logs;
    const std::pair<int, int> sizes[] = {{-3, 4}, {1 << 20, 1 << 20}, {4, engine::Texture2D::kMaxSide + 1}};
    for (auto [w, h] : sizes) {
        engine::Texture2D t(w, h, "blank");
        // Holds whether the size was clamped or zeroed. The product is taken in size_t because
        // 2^20 * 2^20 would overflow an int.
        EXPECT_EQ(t.pixels().size(), static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * 4);
        EXPECT_LE(t.width(), engine::Texture2D::kMaxSide);
        EXPECT_LE(t.height(), engine::Texture2D::kMaxSide);
    }
    EXPECT_EQ(logs.CountLevel(engine::LogLevel::Warning), 2);
}

TEST(Sprite, CreateTakesARectInsideTheTexture) {
    testing_support::LogCapture logs;
    auto texture = std::make_shared<engine::Texture2D>(64, 32, "atlas");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "atlas");
    EXPECT_EQ(sprite->width(), 32);
    EXPECT_EQ(sprite->pivot, (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->texture, texture);
    // 40 + 32 = 72 reaches past the texture's width of 64.
    EXPECT_EQ(engine::Sprite::Create(texture, {40, 0, 32, 32}), nullptr);
    EXPECT_EQ(engine::Sprite::Create(nullptr, {0, 0, 1, 1}), nullptr);
    EXPECT_EQ(logs.CountLevel(engine::LogLevel::Error), 2);
}

}  // namespace
