#pragma once
// Children in cells of one size, filled row by row (or column by column) from a start corner;
// the column or row count is fixed or follows the width.
#include "engine/core/Vector.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutProperty.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    LayoutProperty<Corner> startCorner = Corner::UpperLeft;
    LayoutProperty<Axis> startAxis = Axis::Horizontal;
    LayoutProperty<Vector2> cellSize = Vector2{100.f, 100.f};
    LayoutProperty<Vector2> spacing;
    LayoutProperty<Constraint> constraint = Constraint::Flexible;
    LayoutProperty<int> constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
};

}  // namespace engine
