#pragma once
// A texture that a video player draws into; Release frees it until something draws again.
#include <string>

#include "engine/core/scene/Object.h"

namespace engine {

class RenderTexture : public Object {
public:
    RenderTexture(int width, int height, std::string name = {}) : Object(std::move(name)), width(width), height(height) {}
    bool IsCreated() const { return created_; }
    void Create() { created_ = true; }
    void Release() { created_ = false; }

    int width;
    int height;

private:
    bool created_ = false;
};

}  // namespace engine
