#pragma once
// Something drawn on a canvas: a colour, whether the pointer can hit it, and the alpha its
// canvas renderer adds (cross-fades set it; the colour stays as set).
#include "engine/core/scene/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Read by the text view only, never drawn in the window: a caption standing for what the
    // window already shows as pictures.
    bool textViewOnly = false;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas on the object or above.
    Canvas* canvas() const;

    float canvasRendererAlpha() const { return rendererAlpha_; }
    void SetCanvasRendererAlpha(float alpha);

    // What shows: colour alpha times renderer alpha times the canvas groups above.
    float VisibleAlpha() const;

private:
    float rendererAlpha_ = 1.f;
};

}  // namespace engine
