#pragma once
// The data of a 2D skeleton: bones, slots with their setup attachments, skins and animations (a
// length and timed events each). Built in code or read from JSON:
//
//   {"bones": [{"name": "root"}, {"name": "head", "parent": "root"}],
//    "slots": [{"name": "hair", "bone": "head", "attachment": "hair1"}],
//    "skins": {"default": {"hair": ["hair1", "hair2"]}, "clothes1": {"hair": ["hair1"]}},
//    "animations": {"idle": {"duration": 1.5, "events": [{"name": "blink", "time": 0.5}]}}}
//
// The skin "default" holds the attachments every skin falls back on. A skin's attachment may also be
// an object: {"name": "hair1", "region": [x, y, width, height], "color": "#RRGGBB"}.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Object.h"
#include "engine/core/Vector.h"
#include "engine/media/animation/SkeletonSkin.h"

namespace engine {

struct SkeletonBoneData {
    std::string name;
    int parent = -1;
};

struct SkeletonSlotData {
    std::string name;
    int bone = 0;
    std::string attachmentName;  // the setup attachment, empty for none
    Color color = Color::white();
};

struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<SkeletonEvent> events;
};

class SkeletonData : public Object {
public:
    explicit SkeletonData(std::string name = {}) : Object(std::move(name)) {}

    // Null, with the reason in error, for text that is not such a document.
    static std::shared_ptr<SkeletonData> FromJson(const std::string& text, const std::string& name,
                                                  std::string* error = nullptr);

    int AddBone(const std::string& name, const std::string& parent = {});
    int AddSlot(const std::string& name, const std::string& bone, const std::string& setupAttachment = {});
    SkeletonSkin& AddSkin(const std::string& name);
    SkeletonAnimationData& AddAnimation(const std::string& name, float duration);

    int FindBoneIndex(const std::string& name) const;
    int FindSlotIndex(const std::string& name) const;
    std::shared_ptr<SkeletonSkin> FindSkin(const std::string& name) const;
    const SkeletonAnimationData* FindAnimation(const std::string& name) const;
    std::shared_ptr<SkeletonSkin> defaultSkin() const { return FindSkin("default"); }

    std::vector<SkeletonBoneData> bones;
    std::vector<SkeletonSlotData> slots;
    std::vector<std::shared_ptr<SkeletonSkin>> skins;
    std::vector<SkeletonAnimationData> animations;
};

}  // namespace engine
