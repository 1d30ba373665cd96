#pragma once
// Building blocks of the scene data: UI objects placed by anchors (fractions of their parent),
// labels, translated labels, buttons, canvases and popup windows, made the same way in every
// scene. Each returns what the scene data goes on to wire.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Button;
class Sprite;
class RectTransform;
class Text;
}  // namespace engine

namespace game::kit {

// The colours the screens are drawn with. Inks read at 4.5:1 or more on the surfaces they go with.
namespace palette {
inline constexpr engine::Color kPanel{0.96f, 0.94f, 0.9f, 1.f};     // popup panels (cream)
inline constexpr engine::Color kBackdrop{0, 0, 0, 0.6f};            // the dimmed screen behind a popup
inline constexpr engine::Color kButton{0.2f, 0.45f, 0.8f, 1.f};     // a button's face
inline constexpr engine::Color kInkOnLight{0.13f, 0.1f, 0.16f, 1.f};  // text on panels and light tiles
inline constexpr engine::Color kInkOnDark{1.f, 1.f, 1.f, 1.f};        // text on dark screens, buttons, pictures
inline constexpr engine::Color kDeep{0.1f, 0.08f, 0.14f, 1.f};  // bars and plates on dark screens
inline constexpr engine::Color kButtonPressed{0.12f, 0.3f, 0.58f, 1.f};
inline constexpr engine::Color kButtonDisabled{0.42f, 0.42f, 0.48f, 1.f};  // white ink still reads on it
}  // namespace palette

// Text sizes (in the 1080-wide reference) and the looks of buttons and popups.
namespace theme {
inline constexpr float kTitleSize = 52;   // popup and page titles: large text
inline constexpr float kBodySize = 38;    // running text
inline constexpr float kButtonSize = 40;  // button captions
inline constexpr float kSmallSize = 28;   // footnotes, counters

struct ButtonLook {
    engine::Color normal, pressed, disabled;
};
inline constexpr ButtonLook kButton{palette::kButton, palette::kButtonPressed, palette::kButtonDisabled};

// A popup's kind gives the accent strip across its panel's top.
enum class PopupKind { Notice, Question, Reward, Error };
engine::Color AccentOf(PopupKind kind);
}  // namespace theme

// Keeps a button's face in its look: pressed while held, disabled while it cannot be used. A face
// given another colour by the scene's code (a tab drawn as its caption) is left alone.
class ButtonFace : public engine::Component {
public:
    theme::ButtonLook look = theme::kButton;
    void Update() override;
};

// The ink that reads on the nearest opaque surface at or above parent (white when there is none).
engine::Color InkFor(const engine::GameObject& parent);

// A picture of the built-in art (resource "Art/<name>.png", written by content/resources/Art/make_art.py)
// named `name`; a placeholder of that name and size, without pixels, when there is none.
std::shared_ptr<engine::Sprite> Art(const std::string& name, engine::Rect placeholder = {0, 0, 64, 64});

// The rectangle of a UI object (one made by CreateUIObject or by the helpers below).
engine::RectTransform& Rect(engine::GameObject& go);

// A UI child filling the part of its parent between two anchors.
engine::GameObject& Area(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                         engine::Vector2 max);

// A screen-space canvas (with a scaler and a raycaster) under a manager's object, so it
// survives scene loads with it.
engine::GameObject& ChildCanvas(engine::GameObject& parent, const std::string& name, int sortingOrder);

// A centred text that takes no taps, in the ink of the surface it is placed on.
engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 min, engine::Vector2 max,
                    float fontSize, const std::string& text = {});

// A label that shows the translation of a key in the current language.
engine::Text& Translated(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                         engine::Vector2 max, float fontSize, const std::string& key);

// A button whose caption is the translation of a key, in the theme's button look.
engine::Button& ButtonWith(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                           engine::Vector2 max, const std::string& key, float fontSize = theme::kButtonSize);

// A price inside `tag`: the currency's icon (its art, or a placeholder named `icon` tinted), the amount, and the
// currency's name (the translation of `nameKey`, `name` until one is put in) for the text view
// only, where the icon does not show. Returns the amount's label, which the code fills.
engine::Text& PriceTag(engine::GameObject& tag, const std::string& icon, engine::Color tint, const std::string& nameKey,
                       const std::string& name, float fontSize);

// A placeholder picture named for what it shows (the text view reads the name), and a list of
// them named prefix + each name.
std::shared_ptr<engine::Sprite> Picture(const std::string& name);
std::vector<std::shared_ptr<engine::Sprite>> Pictures(const std::string& prefix, std::initializer_list<const char*> names);

// A popup window: a dimmed backdrop that catches taps, a panel with its kind's accent, a translated
// title and (when given) a wrapped body. Returns the panel, where the window's buttons go.
engine::GameObject& PopupWindow(engine::GameObject& parent, const std::string& name, const std::string& titleKey,
                                const std::string& bodyKey, theme::PopupKind kind = theme::PopupKind::Notice);

}  // namespace game::kit
