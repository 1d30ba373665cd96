/*
 * The shared building blocks for scenes made in code: anchored areas, labels, buttons, popup
 * windows and sprites. Most helpers rest on Area, which creates a child stretched between two
 * anchor points, and text goes through Label, which picks a readable ink from the images behind
 * it. That choice is made once, when the label is created, so a background must have its colour
 * before its labels are added. Anchors are fractions of the parent, with 0, 0 at the lower left.
 */
#include "game/scenes/kit/SceneKit.h"

#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/scene/Resources.h"
#include "engine/media/images/Sprite.h"
#include "engine/media/images/Texture2D.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/core/scene/Transform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/language/LanguageDisplay.h"

namespace game::kit {

using engine::GameObject;
using engine::Vector2;

// Never returns null. A missing file and one that cannot be decoded both give a sprite without a
// texture, sized by `placeholder`; callers can test `texture` to tell this from real art.
std::shared_ptr<engine::Sprite> Art(const std::string& name, engine::Rect placeholder) {
    const std::string path = "Art/" + name + ".png";
    auto bytes = engine::Resources::Exists(path) ? engine::Resources::LoadBytes(path) : std::nullopt;
    auto texture = std::make_shared<engine::Texture2D>(1, 1, path);
    if (!bytes || !texture->LoadImage(*bytes)) return std::make_shared<engine::Sprite>(name, placeholder);
    // The size is read after LoadImage because the texture is created as 1 by 1. A picture of 256
    // by 128 gives the rectangle 0, 0, 256, 128.
    const engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return std::make_shared<engine::Sprite>(name, whole, engine::Vector2{0.5f, 0.5f}, texture);
}

// The pointer is dereferenced unchecked, so the object must already have a RectTransform.
engine::RectTransform& Rect(GameObject& go) { return *engine::RectTransformOf(go); }

GameObject& Area(GameObject& parent, const std::string& name, Vector2 min, Vector2 max) {
    auto& go = engine::CreateUIObject(parent, name);
    Rect(go).SetAnchors(min, max);
    // With no extra size the rectangle is exactly the span between the anchors: 0.08 to 0.92 of a
    // parent 1000 wide gives 840.
    Rect(go).SetSizeDelta({0, 0});
    return go;
}

GameObject& ChildCanvas(GameObject& parent, const std::string& name, int sortingOrder) {
    auto& go = engine::CreateUIObject(parent, name);
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    go.AddComponent<engine::CanvasScaler>();
    go.AddComponent<engine::GraphicRaycaster>();
    return go;
}

namespace {

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by how
// bright the eye sees it. The result runs from 0 for black to 1 for white, and alpha plays no
// part.
double Luminance(engine::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

}  // namespace

// Walks from the parent up to the root and stops at the first image that is opaque enough to
// matter.
engine::Color InkFor(const GameObject& parent) {
    for (const auto* t = &parent.transform(); t; t = t->parent()) {
        const auto* image = t->gameObject().GetComponent<engine::Image>();
        // An image with alpha under 0.5 lets too much show through, so the search goes on behind
        // it; exactly 0.5 counts as a background.
        if (!image || image->color.a < 0.5f) continue;
        // A picture is taken as dark: the kit's placeholder art is drawn in deep colours.
        if (image->sprite.get()) return palette::kInkOnDark;
        // The limit lies far below 0.5 because luminance is linear: mid grey (0.5 in each channel)
        // comes to about 0.21 and already gets the ink for light backgrounds.
        return Luminance(image->color) > 0.2 ? palette::kInkOnLight : palette::kInkOnDark;
    }
    return palette::kInkOnDark;
}

engine::Text& Label(GameObject& parent, const std::string& name, Vector2 min, Vector2 max, float fontSize,
                    const std::string& text) {
    auto& label = Area(parent, name, min, max).AddComponent<engine::Text>();
    label.color = InkFor(parent);
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.text = text;
    // Text must not catch the pointer, or a caption would take the clicks meant for the button
    // under it.
    label.raycastTarget = false;
    return label;
}

engine::Text& Translated(GameObject& parent, const std::string& name, Vector2 min, Vector2 max, float fontSize,
                         const std::string& key) {
    auto& label = Label(parent, name, min, max, fontSize);
    label.gameObject().AddComponent<LanguageDisplay>().queryKey = key;
    return label;
}

engine::Text& PriceTag(GameObject& tag, const std::string& icon, engine::Color tint, const std::string& nameKey,
                       const std::string& name, float fontSize) {
    auto& picture = Area(tag, "Icon", {0.05f, 0.2f}, {0.35f, 0.8f}).AddComponent<engine::Image>();
    picture.sprite = Art(icon);
    picture.preserveAspect = true;
    // Real art is drawn in white, which leaves its colours unchanged.
    picture.color = picture.sprite->texture ? engine::Color::white() : tint;  // the tint marks a placeholder
    picture.raycastTarget = false;
    auto& amount = Label(tag, "Amount", {0.35f, 0}, {1, 1}, fontSize);
    auto& word = Label(tag, "Currency", {0.35f, 0}, {1, 1}, fontSize, name);
    // The amount and the currency word have the same anchors, and only the amount is returned for
    // the caller to fill.
    word.gameObject().AddComponent<LanguageDisplay>().queryKey = nameKey;
    word.textViewOnly = true;
    return amount;
}

engine::Button& ButtonWith(GameObject& parent, const std::string& name, Vector2 min, Vector2 max,
                           const std::string& key, float fontSize) {
    auto& go = Area(parent, name, min, max);
    // The face gets its colour before the caption is created, so that InkFor chooses the ink for
    // this colour.
    go.AddComponent<engine::Image>().color = palette::kButton;
    auto& button = go.AddComponent<engine::Button>();
    go.AddComponent<ButtonFace>();
    Translated(go, "Text", {0, 0}, {1, 1}, fontSize, key);
    return button;
}

engine::Color theme::AccentOf(PopupKind kind) {
    switch (kind) {
        case PopupKind::Question: return palette::kButton;
        case PopupKind::Reward: return {0.93f, 0.7f, 0.2f, 1.f};
        case PopupKind::Error: return {0.78f, 0.22f, 0.2f, 1.f};
        // Notice leaves the switch and takes the colour below, as would any value outside the
        // enum's listed cases.
        case PopupKind::Notice: break;
    }
    return {0.25f, 0.55f, 0.55f, 1.f};
}

void ButtonFace::Update() {
    auto* button = GetComponent<engine::Button>();
    auto* face = GetComponent<engine::Image>();
    if (!button || !face) return;
    const auto& now = face->color;
    // Repaints only a face that still has one of the look's three colours. A button tinted by
    // other code, for instance to mark a selected tab, keeps its colour until it is set back to
    // one of these.
    if (now != look.normal && now != look.pressed && now != look.disabled) return;
    // Disabled is tested first, so a button that is switched off while held down shows as disabled
    // and not as pressed.
    face->color = !button->IsInteractable() ? look.disabled : button->isPointerDown() ? look.pressed : look.normal;
}

// Returns the inner panel, not the full-screen window that must be hidden to close the popup;
// callers that need the window have to keep it or its parent.
GameObject& PopupWindow(GameObject& parent, const std::string& name, const std::string& titleKey,
                        const std::string& bodyKey, theme::PopupKind kind) {
    auto& window = Area(parent, name, {0, 0}, {1, 1});
    window.AddComponent<engine::Image>().color = palette::kBackdrop;
    auto& panel = Area(window, "Panel", {0.08f, 0.35f}, {0.92f, 0.65f});
    panel.AddComponent<engine::Image>().color = palette::kPanel;
    auto& accent = Area(panel, "Accent", {0, 0.97f}, {1, 1}).AddComponent<engine::Image>();
    accent.color = theme::AccentOf(kind);
    accent.raycastTarget = false;
    Translated(panel, "Title", {0.05f, 0.75f}, {0.95f, 0.95f}, theme::kTitleSize, titleKey);
    // An empty key means no "Body" child at all, which leaves the space free for the caller's own
    // content.
    if (!bodyKey.empty())
        Translated(panel, "Body", {0.05f, 0.3f}, {0.95f, 0.75f}, theme::kBodySize, bodyKey).wordWrap = true;
    return panel;
}

// Unlike Art, this does not look for a file: the result is a 64 by 64 sprite without a texture.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return std::make_shared<engine::Sprite>(name, engine::Rect{0, 0, 64, 64});
}

std::vector<std::shared_ptr<engine::Sprite>> Pictures(const std::string& prefix, std::initializer_list<const char*> names) {
    std::vector<std::shared_ptr<engine::Sprite>> list;
    // The order of the names is kept, so callers can rely on the index: prefix "Gift" with "A" and
    // "B" gives "GiftA" at 0 and "GiftB" at 1.
    for (const char* name : names) list.push_back(Picture(prefix + name));
    return list;
}

}  // namespace game::kit
