#include "engine/ui/popups/UIPopup.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"

namespace engine {
namespace {
template <class T>
T* FindSlot(const GameObject& root, const std::string& slot) {
    T* found = nullptr;
    root.VisitTree([&](const GameObject& go) {
        if (found) return false;
        if (go.name() == slot) found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}
}  // namespace

void UIPopup::Show() {
    if (IsVisible()) return;
    auto* group = GetComponent<CanvasGroup>();
    startAlpha_ = state_ == State::Hiding && group ? group->alpha() : 0.f;
    gameObject().SetActive(true);
    gameObject().SetAsLastSibling();
    state_ = State::Showing;
    elapsed_ = 0;
    ApplyAlpha();
    if (transitionDuration <= 0) Finish();
}

void UIPopup::Hide() {
    if (state_ == State::Hidden || state_ == State::Hiding) return;
    auto* group = GetComponent<CanvasGroup>();
    startAlpha_ = group ? group->alpha() : 1.f;
    state_ = State::Hiding;
    elapsed_ = 0;
    ApplyAlpha();
    if (transitionDuration <= 0) Finish();
}

void UIPopup::Update() {
    if (state_ != State::Showing && state_ != State::Hiding) return;
    elapsed_ += Time::unscaledDeltaTime();
    ApplyAlpha();
    if (elapsed_ >= transitionDuration - 1e-6f) Finish();
}

void UIPopup::ApplyAlpha() {
    auto* group = GetComponent<CanvasGroup>();
    if (!group) return;
    float t = transitionDuration > 0 ? std::clamp(elapsed_ / transitionDuration, 0.f, 1.f) : 1.f;
    switch (state_) {
        case State::Showing: group->SetAlpha(startAlpha_ + (1.f - startAlpha_) * t); break;
        case State::Hiding: group->SetAlpha(startAlpha_ * (1.f - t)); break;
        case State::Visible: group->SetAlpha(1.f); break;
        case State::Hidden: group->SetAlpha(0.f); break;
    }
}

void UIPopup::Finish() {
    if (state_ == State::Showing) {
        state_ = State::Visible;
        ApplyAlpha();
        onShown.Invoke();
    } else if (state_ == State::Hiding) {
        state_ = State::Hidden;
        ApplyAlpha();
        gameObject().SetActive(false);
        onHidden.Invoke();
    }
}

Text* UIPopup::GetLabel(const std::string& slot) const { return FindSlot<Text>(gameObject(), slot); }
Image* UIPopup::GetImage(const std::string& slot) const { return FindSlot<Image>(gameObject(), slot); }

bool UIPopup::SetLabel(const std::string& slot, const std::string& text) {
    Text* label = GetLabel(slot);
    if (!label) {
        Debug::LogWarning("Popup '" + popupName + "' has no label slot '" + slot + "'");
        return false;
    }
    label->text = text;
    return true;
}

bool UIPopup::SetImage(const std::string& slot, std::shared_ptr<Sprite> sprite) {
    Image* image = GetImage(slot);
    if (!image) {
        Debug::LogWarning("Popup '" + popupName + "' has no image slot '" + slot + "'");
        return false;
    }
    image->sprite = std::move(sprite);
    return true;
}

}  // namespace engine
