#pragma once
// A text view of what the screen shows: the visible, on-screen UI of every canvas (what a mask,
// such as a scroll view's viewport, hides is left out), bottom canvas first (so popups come after the pages they cover), each canvas top to bottom. Buttons
// and other controls are numbered in that order; a slider the player cannot move (a loading
// bar) shows as a bar, not a control. The lines of a text with line breaks keep its indent.
// Pictures of the world that take taps (a sprite with an enabled 2D collider) are controls of
// a section "World", labelled <sprite>, between the canvases sorted below 0 and the others.
// A control without text of its own shows its ScreenHint label; a screen where nothing but
// controls standing aside can be tapped ends with "(nothing to tap now: wait to go on)".
#include <string>
#include <vector>

#include "engine/core/scene/Object.h"
#include "engine/core/Vector.h"

namespace engine {

class GameObject;

struct ScreenItem {
    enum class Kind { Text, Image, Button, Toggle, Slider, Input, Bar };
    Kind kind = Kind::Text;
    std::string text;        // the label, the text, or the sprite name
    Rect screenRect;         // in screen pixels, origin bottom left
    int number = 0;          // controls only, from 1
    bool interactable = true;
    bool reachable = true;   // a tap at its centre reaches it
    bool aside = false;      // a control beside the play (ScreenHint::aside)
    Ref<GameObject> object;
};

struct ScreenSection {
    std::string canvas;
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::vector<ScreenItem> items;
};

class ScreenView {
public:
    // What shows now.
    static std::vector<ScreenSection> Capture();
    // The text of a capture.
    static std::string Render(const std::vector<ScreenSection>& sections);
    static std::string Describe() { return Render(Capture()); }

    // Controls by number, label (exact, then case-insensitive, then contained) or object path.
    static GameObject* FindControl(const std::vector<ScreenSection>& sections, const std::string& target);
    // Whether some visible text or label contains the text (or, with nothing to tap, the line saying so).
    static bool Shows(const std::vector<ScreenSection>& sections, const std::string& text);
};

}  // namespace engine
