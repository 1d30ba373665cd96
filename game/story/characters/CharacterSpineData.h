#pragma once
// A story character's skeletal-animation data: the skeleton (skins, slots, attachments,
// animations) of one character, as a built-in resource or addressable content.
#include <memory>
#include <string>

#include "engine/media/animation/SkeletonData.h"

namespace Tavrek::Story {

struct CharacterSpineData {
    std::string name;
    std::shared_ptr<engine::SkeletonData> skeletonDataAsset;

    // The built-in resource at path (skeleton JSON); none when there is none or it does not read.
    static std::shared_ptr<CharacterSpineData> LoadResource(const std::string& path);
};

}  // namespace Tavrek::Story
