/*
 * Edits a text from keyboard input while the field is focused. Each change goes through Set, which
 * repairs, shortens and compares the text before it touches the label or raises an event. A press
 * or selection starts editing; Return, Escape, deselection or disabling ends it, and the focus
 * flag turns repeated calls into no-ops.
 */
#include "engine/ui/widgets/InputField.h"

#include <utf8.h>

#include "engine/core/scene/GameObject.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/Input.h"
#include "engine/ui/text/Text.h"

namespace engine {
namespace {
std::string Valid(const std::string& s) {
    if (utf8::is_valid(s.begin(), s.end())) return s;
    std::string out;
    utf8::replace_invalid(s.begin(), s.end(), std::back_inserter(out));
    return out;
}

// The limit counts code points, not bytes: a limit of 2 keeps "éa" of "éab", which is three bytes.
// The text must already be valid UTF-8.
std::string Truncate(std::string s, int limit) {
    if (limit <= 0) return s;
    auto it = s.begin();
    for (int i = 0; i < limit && it != s.end(); ++i) utf8::unchecked::next(it);
    s.erase(it, s.end());
    return s;
}
}  // namespace

void InputField::Set(std::string text, bool sendCallback) {
    text = Truncate(Valid(text), characterLimit);
    // Compared after shortening, so typing into a full field raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    UpdateLabel();
    if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) label->text = text_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActive() || !IsInteractable()) return;
    // Set before Select, so that an OnSelect it brings about finds the field focused and returns
    // at once.
    focused_ = true;
    original_ = text_;
    if (EventSystem::current().currentSelectedGameObject() != &gameObject()) Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that disables or deselects the field does not raise
    // onEndEdit again.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    DeactivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_) return;
    // Each event's handlers may destroy the field.
    Ref<InputField> self = this;
    const std::string& typed = Input::inputString();
    if (!typed.empty()) {
        std::string add;
        // Control characters are left out, since Backspace and Return are handled as keys below.
        // Bytes of multi-byte characters are 0x80 or above, so testing byte by byte cannot split
        // one.
        for (char c : Valid(typed))
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) add += c;
        SetText(text_ + add);
        if (!self) return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        std::string shorter = text_;
        auto end = shorter.end();
        utf8::unchecked::prior(end);
        shorter.erase(end, shorter.end());
        SetText(shorter);
        if (!self) return;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        onSubmit.Invoke(text_);
        if (self) DeactivateInputField();
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        // Goes through SetText, so onValueChanged reports the restored text before onEndEdit does.
        SetText(original_);
        if (self) DeactivateInputField();
    }
}

}  // namespace engine
