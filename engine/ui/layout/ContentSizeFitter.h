#pragma once
// Sizes its own rectangle to its minimum or preferred layout size, per axis.
#include "engine/core/scene/Component.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/LayoutProperty.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    LayoutProperty<FitMode> horizontalFit = FitMode::Unconstrained;
    LayoutProperty<FitMode> verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
};

}  // namespace engine
