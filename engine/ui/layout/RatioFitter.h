#pragma once
// Keeps its rectangle at a width-to-height ratio: one side follows the other, or the rectangle
// fits inside (or covers) its parent.
#include "engine/core/scene/Component.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/LayoutProperty.h"

namespace engine {

class AspectRatioFitter : public Component, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    LayoutProperty<AspectMode> aspectMode = AspectMode::None;
    LayoutProperty<float> aspectRatio = 1.f;  // width / height

    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override { UpdateRect(); }
    void UpdateRect();
};

}  // namespace engine
