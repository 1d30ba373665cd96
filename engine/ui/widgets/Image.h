#pragma once
// A sprite drawn in its rectangle, tinted by the colour. Its preferred size is the sprite's.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/LayoutProperty.h"

namespace engine {

class Sprite;

class Image : public Graphic, public ILayoutElement {
public:
    LayoutProperty<std::shared_ptr<Sprite>> sprite;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to [0, 1]

    // Sizes the rectangle to the sprite (anchors collapse onto the lower-left anchor).
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    float fillAmount_ = 1.f;
};

}  // namespace engine
