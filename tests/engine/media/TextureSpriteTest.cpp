#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdint>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace {

// A 3x2 image: red, green, blue on top, then white, black, half-grey.
std::vector<uint8_t> Pixels() {
    return {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255, 128, 128, 128, 255};
}

std::vector<uint8_t> Encode(bool png) {
    std::vector<uint8_t> out;
    auto sink = [](void* context, void* data, int size) {
        auto* bytes = static_cast<uint8_t*>(data);
        static_cast<std::vector<uint8_t>*>(context)->insert(static_cast<std::vector<uint8_t>*>(context)->end(), bytes,
                                                            bytes + size);
    };
    auto pixels = Pixels();
    if (png)
        stbi_write_png_to_func(sink, &out, 3, 2, 4, pixels.data(), 3 * 4);
    else
        stbi_write_jpg_to_func(sink, &out, 3, 2, 4, pixels.data(), 100);
    return out;
}

TEST(Texture2D, DecodesPngExactlyAndJpegClosely) {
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

TEST(Texture2D, BadBytesFailAndLeaveTheTextureAsItWas) {
    testing_support::LogCapture logs;
    auto png = Encode(true);
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::vector<uint8_t> hugeHeader = png;  // the header claims 10000 x 10000 pixels
    hugeHeader[16] = 0x00, hugeHeader[17] = 0x00, hugeHeader[18] = 0x27, hugeHeader[19] = 0x10;
    hugeHeader[20] = 0x00, hugeHeader[21] = 0x00, hugeHeader[22] = 0x27, hugeHeader[23] = 0x10;
    std::vector<uint8_t> jpegHead = {0xFF, 0xD8, 0xFF, 0xE0, 0x00};
    const std::vector<std::vector<uint8_t>> bad = {{}, {'G', 'I', 'F', '8', '9', 'a'}, truncated, hugeHeader, jpegHead};
    for (const auto& bytes : bad) {
        engine::Texture2D t(4, 4, "t");
        EXPECT_FALSE(t.LoadImage(bytes));
        EXPECT_EQ(t.width(), 4);
        EXPECT_EQ(t.pixels().size(), 4u * 4 * 4);
    }
    EXPECT_EQ(logs.CountLevel(engine::LogLevel::Warning), static_cast<int>(bad.size()));
    EXPECT_TRUE(logs.Contains("image of 10000x10000 is out of bounds"));
}

TEST(Texture2D, ABlankTextureOfAnImpossibleSizeIsEmpty) {
    testing_support::LogCapture logs;
    const std::pair<int, int> sizes[] = {{-3, 4}, {1 << 20, 1 << 20}, {4, engine::Texture2D::kMaxSide + 1}};
    for (auto [w, h] : sizes) {
        engine::Texture2D t(w, h, "blank");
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
    EXPECT_EQ(engine::Sprite::Create(texture, {40, 0, 32, 32}), nullptr);
    EXPECT_EQ(engine::Sprite::Create(nullptr, {0, 0, 1, 1}), nullptr);
    EXPECT_EQ(logs.CountLevel(engine::LogLevel::Error), 2);
}

}  // namespace
