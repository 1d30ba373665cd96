#pragma once
// A popup of the named-popup package, on the root of each instance. Show activates it and fades
// it in over transitionDuration seconds of real time; Hide fades it out over the same time and
// then deactivates it. Either may interrupt the other; the fade goes on from the current alpha.
// Label and image slots are objects inside the popup, found by name.
#include <memory>
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Event.h"

namespace engine {

class Image;
class Sprite;
class Text;

class UIPopup : public Component {
public:
    enum class State { Hidden, Showing, Visible, Hiding };

    std::string popupName;
    float transitionDuration = 0.25f;
    Event<> onShown;   // the show transition ended
    Event<> onHidden;  // the hide transition ended (the popup is inactive)

    void Show();
    void Hide();
    // Showing or fully shown.
    bool IsVisible() const { return state_ == State::Showing || state_ == State::Visible; }
    bool IsShowing() const { return state_ == State::Showing; }
    bool IsHiding() const { return state_ == State::Hiding; }
    bool IsHidden() const { return state_ == State::Hidden; }
    State state() const { return state_; }

    // The text or image of the slot object of that name (the popup's own object included).
    Text* GetLabel(const std::string& slot) const;
    Image* GetImage(const std::string& slot) const;
    // False, with a warning, when the popup has no such slot.
    bool SetLabel(const std::string& slot, const std::string& text);
    bool SetImage(const std::string& slot, std::shared_ptr<Sprite> sprite);

    void Update() override;

private:
    void Finish();
    void ApplyAlpha();

    State state_ = State::Hidden;
    float elapsed_ = 0.f;
    float startAlpha_ = 0.f;
};

}  // namespace engine
