/*
 * Describes what the screen shows as sections of items and answers questions about that
 * description. Capture walks the active canvases from back to front, gathers their items with
 * Collect, puts the tappable sprites of the world in between and numbers the controls. Render,
 * FindControl and Shows work on the sections they are given, so they agree with each other only
 * when given the same capture. A control's number is its place in that capture and can change with
 * the next one.
 */
#include "engine/headless/ScreenView.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/Transform.h"
#include "engine/headless/ScreenHint.h"
#include "engine/text/Format.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "engine/media/BoxCollider2D.h"
#include "engine/media/Camera.h"
#include "engine/media/images/Sprite.h"
#include "engine/media/images/SpriteRenderer.h"
#include "engine/ui/text/BidiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/widgets/Mask.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/layout/Screen.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine {
namespace {

// The box around all four corners, so a rotated object gets a larger upright rectangle: a 100 by
// 100 square turned by 45 degrees measures about 141 each way.
Rect ScreenRectOf(GameObject& go) {
    auto* rt = go.GetComponent<RectTransform>();
    if (!rt) return {};
    auto corners = rt->GetWorldCorners();
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (auto& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A part on the screen is enough, but touching an edge is not: with a width of 800, a rectangle
// starting at x = 800 is off.
bool OnScreen(const Rect& r) {
    return r.xMax() > 0 && r.yMax() > 0 && r.xMin() < static_cast<float>(Screen::width()) &&
           r.yMin() < static_cast<float>(Screen::height());
}

// What shows of a text: runs made fully transparent are left out; while a typewriter reveals the
// text (ScreenHint::revealing), only its fully shown start counts.
std::string VisibleText(const Text& t) {
    if (!t.isActiveAndEnabled() || t.VisibleAlpha() <= 0.f) return {};
    // Returns before the runs are read; markup has to be stripped because revealed holds the text
    // as written.
    if (const auto* hint = t.gameObject().GetComponent<ScreenHint>(); hint && hint->revealing)
        return Trim(RichText::Strip(hint->revealed));
    std::string shown;
    for (const auto& run : t.runs())
        if (run.color.a > 0.f) shown += run.text;
    return Trim(t.isRightToLeftText ? BidiText::Visual(shown) : shown);
}

// The texts under a control, in drawing order, as its label.
std::string LabelOf(GameObject& go) {
    std::string label;
    for (auto* t : go.GetComponentsInChildren<Text>()) {
        std::string s = VisibleText(*t);
        if (s.empty()) continue;
        if (!label.empty()) label += " ";
        label += s;
    }
    return label;
}

// Whether two rectangles share more than an edge.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMax() > b.xMin() && b.xMax() > a.xMin() && a.yMax() > b.yMin() && b.yMax() > a.yMin();
}
// Rectangles that do not meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30
// would otherwise have the width -10.
Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// clip: the part of the screen the masks above leave visible (a scroll view's viewport).
void Collect(GameObject& go, ScreenSection& section, std::optional<Rect> clip = std::nullopt) {
    // A hidden object hides its whole subtree, so its children are not visited.
    if (!go.activeInHierarchy() || CanvasGroup::EffectiveAlpha(go) <= 0.f) return;
    Rect rect = ScreenRectOf(go);
    const auto* hint = go.GetComponent<ScreenHint>();
    auto add = [&](ScreenItem::Kind kind, std::string text, bool interactable) {
        // Dropping the item does not end the walk: children are still visited, as they can lie
        // outside their parent's rectangle.
        if (!OnScreen(rect) || (clip && !Overlap(rect, *clip))) return;
        ScreenItem item;
        item.kind = kind;
        item.text = std::move(text);
        if (hint) {
            if (item.text.empty() && kind == ScreenItem::Kind::Button) item.text = hint->label;
            item.aside = hint->aside;
        }
        item.screenRect = rect;
        item.interactable = interactable;
        item.object = &go;
        section.items.push_back(std::move(item));
    };
    // The casts try the specific kinds first, so anything selectable that is no input, slider or
    // toggle is a button. Controls nested inside another control are not listed.
    if (auto* sel = go.GetComponent<Selectable>(); sel && sel->isActiveAndEnabled()) {
        bool usable = sel->IsInteractable();
        if (auto* input = dynamic_cast<InputField*>(sel)) {
            std::string shown = input->text();
            // An empty field shows its placeholder in parentheses, so Name reads (Name) and is not
            // taken for typed text.
            if (shown.empty() && input->placeholder)
                if (auto* p = dynamic_cast<Text*>(input->placeholder.get())) shown = fmt::format("({})", VisibleText(*p));
            add(ScreenItem::Kind::Input, shown, usable);
            return;
        }
        if (auto* slider = dynamic_cast<Slider*>(sel)) {
            // A slider the player cannot move is a Bar, which IsControl leaves out, so it gets no
            // number and is never marked disabled.
            add(usable ? ScreenItem::Kind::Slider : ScreenItem::Kind::Bar, Format("{0:0.##}", slider->value()), usable);
            return;
        }
        if (auto* toggle = dynamic_cast<Toggle*>(sel)) {
            add(ScreenItem::Kind::Toggle, std::string(toggle->isOn() ? "[x] " : "[ ] ") + LabelOf(go), usable);
            return;
        }
        add(ScreenItem::Kind::Button, LabelOf(go), usable);
        return;  // the label took the texts inside
    }
    if (auto* t = go.GetComponent<Text>()) {
        if (std::string s = VisibleText(*t); !s.empty()) add(ScreenItem::Kind::Text, s, true);
    } else if (auto* img = go.GetComponent<Image>()) {
        if (img->isActiveAndEnabled() && img->sprite && img->VisibleAlpha() > 0.f && !img->sprite->name().empty())
            add(ScreenItem::Kind::Image, img->sprite->name(), true);
    }
    // Set after the object's own item was added, so a mask limits its children and not itself.
    // clip is a copy, which leaves siblings alone; nested masks narrow it further.
    if (auto* mask = go.GetComponent<Mask>(); mask && mask->isActiveAndEnabled())
        clip = clip ? Intersection(*clip, rect) : rect;
    for (size_t i = 0; i < go.children().size(); ++i) {
        GameObject& child = *go.children()[i];
        // A nested canvas that sorts on its own is a section of its own.
        if (auto* c = child.GetComponent<Canvas>(); c && c->isActiveAndEnabled() && c->overrideSorting) continue;
        Collect(child, section, clip);
    }
}

// The pictures of the world that take taps (an enabled 2D collider with a named sprite), as
// controls labelled <sprite>, where the main camera shows their colliders.
ScreenSection WorldSection() {
    ScreenSection section;
    section.canvas = "World";
    Camera* camera = Camera::main();
    if (!camera) return section;
    for (auto* collider : Collider2D::Live()) {
        if (!collider->isActiveAndEnabled() || collider->isDestroying()) continue;
        auto* renderer = collider->gameObject().GetComponent<SpriteRenderer>();
        if (!renderer || !renderer->isActiveAndEnabled() || !renderer->sprite || renderer->sprite->name().empty() ||
            renderer->color.a <= 0.f)
            continue;
        const Vector3 centre = camera->WorldToScreenPoint(
            collider->transform().TransformPoint({collider->offset.x, collider->offset.y, 0}));
        // Colliders that are not boxes keep a rectangle of no size at their centre, which counts
        // as on screen while that point is inside it.
        Rect rect{centre.x, centre.y, 0, 0};
        if (auto* box = dynamic_cast<BoxCollider2D*>(collider)) {
            const Vector2 half = box->size * 0.5f;
            const Vector3 a = camera->WorldToScreenPoint(
                collider->transform().TransformPoint({collider->offset.x - half.x, collider->offset.y - half.y, 0}));
            const Vector3 b = camera->WorldToScreenPoint(
                collider->transform().TransformPoint({collider->offset.x + half.x, collider->offset.y + half.y, 0}));
            // min and abs keep the size from going negative when a flipped transform swaps the two
            // corners.
            rect = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        }
        if (!OnScreen(rect)) continue;
        ScreenItem item;
        item.kind = ScreenItem::Kind::Button;
        item.text = "<" + renderer->sprite->name() + ">";
        item.screenRect = rect;
        item.object = &collider->gameObject();
        section.items.push_back(std::move(item));
    }
    return section;
}

// Decides what gets a number in a canvas, what FindControl can return by label and what can be
// marked disabled or covered.
bool IsControl(ScreenItem::Kind k) {
    return k != ScreenItem::Kind::Text && k != ScreenItem::Kind::Image && k != ScreenItem::Kind::Bar;
}

constexpr const char* kWaitLine = "(nothing to tap now: wait to go on)";

// Whether a tap on some control could move the game on (one that stands aside does not).
bool AnyTappable(const std::vector<ScreenSection>& sections) {
    for (auto& s : sections)
        for (auto& item : s.items)
            if (IsControl(item.kind) && item.interactable && item.reachable && !item.aside) return true;
    return false;
}

// What comes before an item's text on its line.
std::string LinePrefix(const ScreenItem& item) {
    std::string number = fmt::format("  [{}] ", item.number);
    switch (item.kind) {
        case ScreenItem::Kind::Text: return "  ";
        case ScreenItem::Kind::Image: return "  <";
        case ScreenItem::Kind::Button:
        case ScreenItem::Kind::Toggle: return number;
        case ScreenItem::Kind::Slider: return number + "slider ";
        case ScreenItem::Kind::Input: return number + "input: ";
        case ScreenItem::Kind::Bar: return "  bar ";
    }
    return "  ";
}

}  // namespace

std::vector<ScreenSection> ScreenView::Capture() {
    std::vector<ScreenSection> sections;
    if (!Engine::Current()) return sections;
    // Layout has to be up to date before the corners and texts are read.
    Canvas::ForceUpdateCanvases();
    struct Entry {
        Canvas* canvas;
        size_t discovery;
    };
    std::vector<Entry> canvases;
    for (auto* c : FindObjectsOfType<Canvas>()) {
        if (!c->isActiveAndEnabled()) continue;
        // A nested canvas without its own sorting is no entry here; Collect reaches it as a child
        // of its parent canvas.
        if (!c->isRootCanvas() && !c->overrideSorting) continue;
        canvases.push_back({c, canvases.size()});
    }
    // Back to front by layer, then order: (0, 5), (1, 0) and (0, -1) become (0, -1), (0, 5), (1,
    // 0). Equal ones keep the order they were found in.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Entry& a, const Entry& b) {
        const Canvas& sa = a.canvas->sortingCanvas();
        const Canvas& sb = b.canvas->sortingCanvas();
        if (sa.sortingLayerIndex() != sb.sortingLayerIndex()) return sa.sortingLayerIndex() < sb.sortingLayerIndex();
        if (sa.sortingOrder != sb.sortingOrder) return sa.sortingOrder < sb.sortingOrder;
        return a.discovery < b.discovery;
    });
    int number = 0;
    // The world shows over the canvases sorted below the default order and under the others.
    ScreenSection world = WorldSection();
    // Called before each canvas at or above the default order and once after the loop, but adds
    // the section once: the clear leaves items empty after the move, and later calls return. Its
    // numbers come from the same counter as those of the canvases.
    auto addWorld = [&] {
        if (world.items.empty()) return;
        for (auto& item : world.items) {
            item.number = ++number;
            item.reachable = InputSimulator::WouldReach(*item.object);
        }
        sections.push_back(std::move(world));
        world.items.clear();
    };
    for (auto& e : canvases) {
        const Canvas& sorting = e.canvas->sortingCanvas();
        // With canvases at (0, -1) and (0, 5) the world lands between them.
        if (sorting.sortingLayerIndex() > 0 || (sorting.sortingLayerIndex() == 0 && sorting.sortingOrder >= 0)) addWorld();
        ScreenSection section;
        section.canvas = e.canvas->name();
        section.sortingLayer = e.canvas->sortingCanvas().sortingLayerIndex();
        section.sortingOrder = e.canvas->sortingCanvas().sortingOrder;
        GameObject& root = e.canvas->gameObject();
        for (size_t i = 0; i < root.children().size(); ++i) {
            GameObject& child = *root.children()[i];
            // Such a child has its own entry in canvases; collecting it here as well would list
            // its items twice.
            if (auto* c = child.GetComponent<Canvas>(); c && c->isActiveAndEnabled() && c->overrideSorting) continue;
            Collect(child, section);
        }
        if (section.items.empty()) continue;
        std::stable_sort(section.items.begin(), section.items.end(), [](const ScreenItem& a, const ScreenItem& b) {
            float ta = a.screenRect.yMax(), tb = b.screenRect.yMax();
            if (std::abs(ta - tb) > 1.f) return ta > tb;
            return a.screenRect.xMin() < b.screenRect.xMin();
        });
        // Numbered only after the sort, so the numbers rise in the order the lines are printed.
        for (auto& item : section.items) {
            if (!IsControl(item.kind)) continue;
            item.number = ++number;
            if (auto* go = item.object.get()) item.reachable = InputSimulator::WouldReach(*go);
        }
        sections.push_back(std::move(section));
    }
    // Covers the case that no canvas sorts at or above the default, or that there is none.
    addWorld();
    return sections;
}

std::string ScreenView::Render(const std::vector<ScreenSection>& sections) {
    std::ostringstream out;
    out << "=== " << SceneManager::GetActiveScene().name() << " (" << Screen::width() << "x" << Screen::height()
        << ") ===\n";
    if (sections.empty()) out << "  (nothing on screen)\n";
    for (auto& s : sections) {
        out << "-- " << s.canvas << " --\n";
        for (auto& item : s.items) {
            // The prefix length sets the indent, so it follows the number: [3] takes 6 characters
            // with its spaces and [12] takes 7.
            std::string prefix = LinePrefix(item);
            // Further lines start under the first line's text.
            out << prefix << ReplaceAll(item.text, "\n", "\n" + std::string(prefix.size(), ' '));
            if (item.kind == ScreenItem::Kind::Image) out << ">";
            if (IsControl(item.kind) && !item.interactable) out << "  (disabled)";
            if (IsControl(item.kind) && item.interactable && !item.reachable) out << "  (covered)";
            out << "\n";
        }
    }
    if (!AnyTappable(sections)) out << "  " << kWaitLine << "\n";
    return out.str();
}

// Each pass goes over all controls before a looser one starts. With "Play again" listed before
// "Play", the target play finds "Play", while pla finds "Play again".
GameObject* ScreenView::FindControl(const std::vector<ScreenSection>& sections, const std::string& target) {
    std::vector<const ScreenItem*> controls;
    for (auto& s : sections)
        for (auto& item : s.items)
            if (IsControl(item.kind)) controls.push_back(&item);
    int n = 0;
    // A whole number is only ever a control's number, never a label, and an unknown one fails
    // without trying the rest.
    if (TryParseInt(target, n)) {
        for (auto* c : controls)
            if (c->number == n) return c->object.get();
        return nullptr;
    }
    for (auto* c : controls)
        if (c->text == target) return c->object.get();
    std::string lower = ToLowerInvariant(target);
    for (auto* c : controls)
        if (ToLowerInvariant(c->text) == lower) return c->object.get();
    for (auto* c : controls)
        if (Contains(ToLowerInvariant(c->text), lower)) return c->object.get();
    // Last, so a label with a slash wins over a path. The object found this way need not be in the
    // sections.
    if (target.find('/') != std::string::npos) {
        for (Scene* scene : SceneManager::GetLoadedScenes())
            if (auto* go = scene->Find(target)) return go;
    }
    return nullptr;
}

// The text must lie within one item; the wait line counts as shown exactly when Render prints it.
// Headers and marks such as (covered) are not searched.
bool ScreenView::Shows(const std::vector<ScreenSection>& sections, const std::string& text) {
    for (auto& s : sections)
        for (auto& item : s.items)
            if (Contains(item.text, text)) return true;
    return Contains(kWaitLine, text) && !AnyTappable(sections);
}

}  // namespace engine
