#pragma once
// A valid PNG of a flat colour, written without an image library: stored (uncompressed) deflate
// blocks, so that tests and benchmarks can make image files of any size.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace testing_support {

// width and height of 1 or more.
inline std::string PngBytes(int width, int height, std::uint8_t grey = 200) {
    auto crcTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    auto be32 = [](std::string& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
    };
    std::string png("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&](const char* type, const std::string& data) {
        be32(png, static_cast<std::uint32_t>(data.size()));
        std::string body = std::string(type, 4) + data;
        std::uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char b : body) crc = crcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
        png += body;
        be32(png, crc ^ 0xFFFFFFFFu);
    };
    std::string header;
    be32(header, static_cast<std::uint32_t>(width));
    be32(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
    chunk("IHDR", header);

    std::string raw;  // each row: filter 0, then RGBA pixels
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) raw += std::string({static_cast<char>(grey), static_cast<char>(grey), static_cast<char>(grey), '\xff'});
    }
    std::string zlib("\x78\x01", 2);
    for (size_t at = 0; at < raw.size(); at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        zlib.push_back(at + n >= raw.size() ? 1 : 0);
        zlib.push_back(static_cast<char>(n & 0xFF));
        zlib.push_back(static_cast<char>(n >> 8));
        zlib.push_back(static_cast<char>(~n & 0xFF));
        zlib.push_back(static_cast<char>((~n >> 8) & 0xFF));
        zlib += raw.substr(at, n);
    }
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    be32(zlib, (b << 16) | a);
    chunk("IDAT", zlib);
    chunk("IEND", "");
    return png;
}

}  // namespace testing_support
