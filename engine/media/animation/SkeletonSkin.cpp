/*
 * Stores shared attachments in a map keyed by slot index and name together, so one name can stand
 * for different attachments in different slots.
 */
#include "engine/media/animation/SkeletonSkin.h"

namespace engine {

void SkeletonSkin::SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<SkeletonAttachment> attachment) {
    // Fills in a plain attachment, so a stored entry is never null.
    if (!attachment) attachment = std::make_shared<SkeletonAttachment>(SkeletonAttachment{name});
    attachments_[{slotIndex, name}] = std::move(attachment);
}

std::shared_ptr<SkeletonAttachment> SkeletonSkin::GetAttachment(int slotIndex, const std::string& name) const {
    auto it = attachments_.find({slotIndex, name});
    return it == attachments_.end() ? nullptr : it->second;
}

void SkeletonSkin::AddSkin(const SkeletonSkin& other) {
    if (&other == this) return;
    // Both skins then share the attachment objects; on an equal key the other skin's entry wins.
    for (auto& [key, attachment] : other.attachments_) attachments_[key] = attachment;
}

}  // namespace engine
