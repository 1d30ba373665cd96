#pragma once
// Text laid out in lines: what the metrics model gives for a text at a width.
#include <string>
#include <vector>

namespace engine {

struct TextLine {
    std::string text;  // UTF-8, without the spaces the line broke at
    float width = 0;
    float height = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // sum of the line heights
};

}  // namespace engine
