#pragma once
// One look offered in a chapter: an outfit, hairstyle or skin colour with its price.
#include <string>

namespace Tavrek::Story {

struct CharacterStyle {
    std::string name;     // also the line of its label row
    std::string skinTag;  // the kind word of its settings key
    int styleNum = 0;
    int cost = 0;  // diamonds
    std::string label;
    std::string discuss;
};

}  // namespace Tavrek::Story
