#pragma once
// A skin of a 2D skeleton: the attachments it offers, by slot and name. Skins combine: AddSkin
// copies another skin's attachments into this one.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Vector.h"

namespace engine {

// An attachment: its name and, when it has one, the region it covers in the skeleton's own units
// (from its origin; drawn as a plain area of its colour, as no image data is loaded).
struct SkeletonAttachment {
    std::string name;
    bool hasRegion = false;
    float x = 0, y = 0, width = 0, height = 0;
    Color color = Color::white();
};

class SkeletonSkin {
public:
    explicit SkeletonSkin(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // Adds (or replaces) an attachment of that name for the slot.
    void SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<SkeletonAttachment> attachment = nullptr);
    std::shared_ptr<SkeletonAttachment> GetAttachment(int slotIndex, const std::string& name) const;
    void AddSkin(const SkeletonSkin& other);
    void Clear() { attachments_.clear(); }

    using Key = std::pair<int, std::string>;
    const std::map<Key, std::shared_ptr<SkeletonAttachment>>& attachments() const { return attachments_; }

private:
    std::string name_;
    std::map<Key, std::shared_ptr<SkeletonAttachment>> attachments_;
};

}  // namespace engine
