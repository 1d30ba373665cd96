#include "engine/media/animation/Skeleton.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<SkeletonData> data) : data_(data ? std::move(data) : std::make_shared<SkeletonData>()) {
    for (size_t i = 0; i < data_->slots.size(); ++i) {
        SkeletonSlot slot;
        slot.name = data_->slots[i].name;
        slot.index = static_cast<int>(i);
        slots_.push_back(std::move(slot));
    }
    SetSlotsToSetupPose();
}

SkeletonSlot* Skeleton::FindSlot(const std::string& name) {
    for (auto& s : slots_)
        if (s.name == name) return &s;
    return nullptr;
}

std::shared_ptr<SkeletonAttachment> Skeleton::GetAttachment(int slotIndex, const std::string& name) const {
    if (name.empty()) return nullptr;
    if (skin_)
        if (auto a = skin_->GetAttachment(slotIndex, name)) return a;
    auto fallback = data_->defaultSkin();
    return fallback ? fallback->GetAttachment(slotIndex, name) : nullptr;
}

void Skeleton::SetSkin(std::shared_ptr<SkeletonSkin> skin) {
    if (skin == skin_) return;
    if (skin) {
        if (skin_) {
            for (auto& [key, old] : skin_->attachments()) {
                auto& [slotIndex, name] = key;
                if (slotIndex < 0 || slotIndex >= static_cast<int>(slots_.size())) continue;
                SkeletonSlot& slot = slots_[static_cast<size_t>(slotIndex)];
                if (slot.attachment != old) continue;
                if (auto replacement = skin->GetAttachment(slotIndex, name)) slot.attachment = replacement;
            }
        } else {
            for (auto& slot : slots_) {
                const std::string& setup = data_->slots[static_cast<size_t>(slot.index)].attachmentName;
                if (setup.empty()) continue;
                if (auto a = skin->GetAttachment(slot.index, setup)) slot.attachment = a;
            }
        }
    }
    skin_ = std::move(skin);
}

bool Skeleton::SetSkin(const std::string& name) {
    auto skin = data_->FindSkin(name);
    if (!skin) return Fail("Skin not found: " + name);
    SetSkin(skin);
    return true;
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& slot : slots_) {
        const SkeletonSlotData& d = data_->slots[static_cast<size_t>(slot.index)];
        slot.color = d.color;
        slot.attachment = GetAttachment(slot.index, d.attachmentName);
    }
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
    SkeletonSlot* slot = FindSlot(slotName);
    if (!slot) return Fail("Slot not found: " + slotName);
    if (attachmentName.empty()) {
        slot->attachment = nullptr;
        return true;
    }
    auto a = GetAttachment(slot->index, attachmentName);
    if (!a) return Fail("Attachment not found: " + attachmentName + ", for slot: " + slotName);
    slot->attachment = std::move(a);
    return true;
}

bool Skeleton::Fail(std::string error) {
    lastError_ = std::move(error);
    return false;
}

}  // namespace engine
