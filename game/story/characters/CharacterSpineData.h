#pragma once
// A story character's skeletal-animation data (filled in with the characters on stage).
#include <string>

namespace Tavrek::Story {

struct CharacterSpineData {
    std::string name;
};

}  // namespace Tavrek::Story
