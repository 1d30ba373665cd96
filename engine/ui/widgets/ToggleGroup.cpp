/*
 * Holds references to its member toggles and turns the others off when one goes on. Each
 * switch-off runs through the toggle's own Set, which calls back here to ask whether any toggle is
 * still on.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/widgets/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (auto& t : toggles_)
        if (t.get() == &toggle) return;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Also drops references whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t.get() || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Walks a copy, because change handlers run inside the loop and may register or unregister
    // toggles, which would invalidate iterators into toggles_.
    auto snapshot = toggles_;
    for (auto& ref : snapshot) {
        Toggle* t = ref.get();
        if (!t || t == &toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t.get() && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t.get() && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Lifted during the loop; otherwise Toggle::Set would put the last lit toggle back on.
    allowSwitchOff = true;
    auto snapshot = toggles_;
    for (auto& ref : snapshot) {
        if (Toggle* t = ref.get()) {
            if (sendCallback)
                t->SetIsOn(false);
            else
                t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (auto& t : toggles_)
        if (Toggle* toggle = t.get()) {
            toggle->SetIsOn(true);
            // One toggle is enough, and its handlers may have changed toggles_, so the loop must
            // not go on.
            return;
        }
}

}  // namespace engine
