#pragma once
// Children in a row or a column with spacing: sizes taken from their layout sizes when the group
// controls them, surplus shared by flexible sizes (or forced expansion), and the other axis
// filled or aligned.
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutProperty.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    LayoutProperty<float> spacing = 0.f;
    LayoutProperty<bool> childForceExpandWidth = true;
    LayoutProperty<bool> childForceExpandHeight = true;
    LayoutProperty<bool> childControlWidth = true;
    LayoutProperty<bool> childControlHeight = true;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace engine
