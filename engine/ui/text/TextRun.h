#pragma once
// A stretch of text of one look, as rich-text tags split it.
#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/text/FontStyle.h"

namespace engine {

struct TextRun {
    std::string text;  // UTF-8, tags removed
    Color color = Color::white();
    float size = 14.f;
    FontStyle style = FontStyle::Normal;

    bool SameLook(const TextRun& o) const { return color == o.color && size == o.size && style == o.style; }
};

}  // namespace engine
