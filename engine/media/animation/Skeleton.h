#pragma once
// A posed instance of skeleton data: its slots with their current attachments, the skin in use
// and a tint. Attachment lookups go to the skin, then to the data's default skin.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/media/animation/SkeletonData.h"

namespace engine {

struct SkeletonSlot {
    std::string name;
    int index = 0;
    std::shared_ptr<SkeletonAttachment> attachment;  // null: empty
    Color color = Color::white();
};

class Skeleton {
public:
    // Starts in the setup pose with no skin.
    explicit Skeleton(std::shared_ptr<SkeletonData> data);

    const std::shared_ptr<SkeletonData>& data() const { return data_; }
    std::vector<SkeletonSlot>& slots() { return slots_; }
    const std::vector<SkeletonSlot>& slots() const { return slots_; }
    SkeletonSlot* FindSlot(const std::string& name);
    std::shared_ptr<SkeletonSkin> FindSkin(const std::string& name) const { return data_->FindSkin(name); }

    const std::shared_ptr<SkeletonSkin>& skin() const { return skin_; }
    // Slots showing an attachment of the old skin take the new skin's attachment of the same name;
    // with no old skin, slots take the new skin's setup attachments. Null: no skin.
    void SetSkin(std::shared_ptr<SkeletonSkin> skin);
    void SetSkin(std::nullptr_t) { SetSkin(std::shared_ptr<SkeletonSkin>()); }
    // False, with lastError() set, when the data has no skin of that name.
    bool SetSkin(const std::string& name);
    void SetSlotsToSetupPose();

    // Puts the named attachment (found in the skin or the default skin) into the slot; an empty name
    // empties it. False, with lastError() set, for a missing slot or attachment.
    bool SetAttachment(const std::string& slotName, const std::string& attachmentName);
    std::shared_ptr<SkeletonAttachment> GetAttachment(int slotIndex, const std::string& name) const;
    const std::string& lastError() const { return lastError_; }

    Color color = Color::white();  // tint of the whole skeleton

private:
    bool Fail(std::string error);

    std::shared_ptr<SkeletonData> data_;
    std::vector<SkeletonSlot> slots_;
    std::shared_ptr<SkeletonSkin> skin_;
    std::string lastError_;
};

}  // namespace engine
