#pragma once
// Writes RGBA pixels (rows top to bottom) as a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngFile {
public:
    // False, with the reason in error, when the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                      std::string& error);
    // The PNG bytes of the pixels (empty when they cannot be encoded).
    static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace engine
