#include "engine/ui/layout/Screen.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PerEngine.h"

namespace engine {
namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    Rect safeArea{0, 0, static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
    Event<> changed;
};
PerEngine<ScreenState> state;

void NotifyChanged() {
    Canvas::UpdateScreenCanvases();
    state->changed.Invoke();
}
}  // namespace

int Screen::width() { return state->width; }
int Screen::height() { return state->height; }
float Screen::dpi() { return state->dpi; }
Rect Screen::safeArea() { return state->safeArea; }
Event<>& Screen::changed() { return state->changed; }

void Screen::SetResolution(int width, int height) {
    auto& s = state.get();
    Rect full{0, 0, static_cast<float>(width), static_cast<float>(height)};
    if (s.width == width && s.height == height && s.safeArea == full) return;
    s.width = width;
    s.height = height;
    s.safeArea = full;
    NotifyChanged();
}

void Screen::SetDpi(float dpi) {
    if (state->dpi == dpi) return;
    state->dpi = dpi;
    NotifyChanged();
}

void Screen::SetSafeArea(Rect area) {
    if (state->safeArea == area) return;
    state->safeArea = area;
    NotifyChanged();
}

}  // namespace engine
