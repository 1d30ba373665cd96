#pragma once
// A text entry field. A press starts editing (the field is focused); typed text goes in up to the
// character limit, Backspace removes a character, Return submits and Escape restores the text
// from before editing; editing ends with either, or when another object is selected.
// onValueChanged reports each change of the text, onSubmit a Return, onEndEdit the end of editing.
#include <string>

#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/events/UIEvent.h"

namespace engine {

class Text;

class InputField : public Selectable, public IUpdateSelectedHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // characters; 0: no limit
    bool hideMobileInput = false;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Start() override { UpdateLabel(); }
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;

private:
    void Set(std::string text, bool sendCallback);
    void UpdateLabel();

    std::string text_;
    std::string original_;
    bool focused_ = false;
};

}  // namespace engine
