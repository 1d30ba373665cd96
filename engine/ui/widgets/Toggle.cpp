/*
 * Keeps an on/off state and lets an active group overrule it. Set records the new state, has the
 * group turn the other toggles off, then updates the graphic and raises the event last.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = group;
    if (group) {
        group->RegisterToggle(*this);
        if (isOn_ && IsActive()) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool on, bool sendCallback) {
    if (isOn_ == on) return;
    // Written before the group is consulted, because AnyTogglesOn reads it. While the others are
    // being turned off they find this toggle on, so their own Set lets them go off.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            // The others' change handlers may destroy this toggle.
            Ref<Toggle> self = this;
            g->NotifyToggleOn(*this, sendCallback);
            if (!self) return;
        }
    }
    ShowGraphic();
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetCanvasRendererAlpha(isOn_ ? 1.f : 0.f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() { ShowGraphic(); }

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

}  // namespace engine
