#pragma once
// A text asset loaded by key (JSON, CSV or plain text).
#include <string>

#include "engine/core/scene/Object.h"

namespace engine {

class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string text) : Object(std::move(name)), text(std::move(text)) {}
    std::string text;
};

}  // namespace engine
