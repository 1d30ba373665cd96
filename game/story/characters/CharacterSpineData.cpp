/*
 * Turns a JSON text resource into a character's data record, or returns null when that fails.
 */
#include "game/story/characters/CharacterSpineData.h"

#include "engine/core/Debug.h"
#include "engine/core/scene/Resources.h"

namespace Tavrek::Story {

std::shared_ptr<CharacterSpineData> CharacterSpineData::LoadResource(const std::string& path) {
    const auto text = engine::Resources::LoadText(path);
    // A missing resource returns null without a log entry; text that does not parse is logged with
    // its reason.
    if (!text) return nullptr;
    std::string error;
    auto skeleton = engine::SkeletonData::FromJson(*text, path, &error);
    if (!skeleton) {
        engine::Debug::LogError("Character data " + path + " does not read: " + error);
        return nullptr;
    }
    auto data = std::make_shared<CharacterSpineData>();
    // The record takes its resource path as its name.
    data->name = path;
    data->skeletonDataAsset = std::move(skeleton);
    return data;
}

}  // namespace Tavrek::Story
