#pragma once
// Text laid out in lines: what the metrics model gives for a text at a width.
#include <string>
#include <vector>

#include "engine/ui/text/TextRun.h"

namespace engine {

// A stretch of a line in one look, with its width.
struct TextPiece : TextRun {
    float width = 0;
};

struct TextLine {
    std::string text;  // UTF-8, without the spaces the line broke at
    float width = 0;
    float height = 0;
    std::vector<TextPiece> pieces;  // the line's text by look, in order (one piece for a right-to-left line)
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // sum of the line heights
};

}  // namespace engine
