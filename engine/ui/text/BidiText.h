#pragma once
// Right-to-left text through GNU FriBidi: Arabic letters joined and shaped into their
// presentation forms, and each line put in visual (left-to-right display) order.
#include <string>
#include <string_view>

namespace engine {

class BidiText {
public:
    // The visual form of a logical text, line by line, on a right-to-left (or, when false, a
    // left-to-right) paragraph direction.
    static std::string Visual(std::string_view logical, bool rightToLeft = true);
    // Joined and shaped letters, still in logical order (for breaking into lines before reordering).
    static std::string Shape(std::string_view logical, bool rightToLeft = true);
};

}  // namespace engine
