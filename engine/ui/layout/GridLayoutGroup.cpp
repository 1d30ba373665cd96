/*
 * Measures and places children in a grid of equal cells. The two Calculate methods report the
 * space needed per axis from the child count and the constraint; SetCellsAlongAxis then sizes the
 * children on the horizontal pass and places them on both axes on the vertical one. With a
 * flexible constraint the cell counts come from the actual rectangle, so the vertical steps need
 * the width to be settled first.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/layout/RectTransform.h"

namespace engine {
namespace {
// Division rounded up: 7 children in 3 columns need 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(children_.size());
    int fixedCount = std::max(constraintCount.get(), 1);
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = fixedCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, fixedCount);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children ask for 4 columns, though 1 is accepted as
        // the minimum.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float h = static_cast<float>(padding->horizontal());
    // Each column brings a gap and the last one is taken off again: 3 columns of 100 with spacing
    // 10 and padding 20 need 20 + 330 - 10 = 340. The -1 goes in as the flexible size.
    SetLayoutInputForAxis(h + (cellSize->x + spacing->x) * static_cast<float>(minColumns) - spacing->x,
                          h + (cellSize->x + spacing->x) * static_cast<float>(preferredColumns) - spacing->x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(children_.size());
    int fixedCount = std::max(constraintCount.get(), 1);
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, fixedCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = fixedCount;
    } else {
        float width = rect().rect().width;
        // One spacing is added to the width because the last column has no gap after it: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps rounding
        // error from turning such an exact fit into 2.
        int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(padding->horizontal()) + spacing->x + 0.001f) /
                                           (cellSize->x + spacing->x))));
        minRows = CeilDiv(count, cellCountX);
    }
    float minSpace = static_cast<float>(padding->vertical()) + (cellSize->y + spacing->y) * static_cast<float>(minRows) - spacing->y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    auto kids = rectChildren();
    int count = static_cast<int>(kids.size());
    if (axis == 0) {
        // Sizes on the horizontal pass, positions on the vertical one.
        for (auto* child : kids) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // Both axes are placed in this pass because the flexible counts depend on both width and
    // height.
    Rect r = rect().rect();
    int fixedCount = std::max(constraintCount.get(), 1);
    int cellCountX = 1, cellCountY = 1;
    auto fit = [](float size, int pad, float cell, float space) {
        if (cell + space <= 0) return INT_MAX;
        return std::max(1, static_cast<int>(std::floor((size - static_cast<float>(pad) + space + 0.001f) / (cell + space))));
    };
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = fixedCount;
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = fixedCount;
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    } else {
        cellCountX = fit(r.width, padding->horizontal(), cellSize->x, spacing->x);
        cellCountY = fit(r.height, padding->vertical(), cellSize->y, spacing->y);
    }
    // Depends on the order of Corner: the remainder is 1 for the right corners, the quotient 1 for
    // the lower ones. LowerLeft is 2, so 0 and 1.
    int cornerX = static_cast<int>(startCorner.get()) % 2;
    int cornerY = static_cast<int>(startCorner.get()) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only cells in use, so that alignment applies to the occupied block: 2 children
        // where 5 columns fit are aligned as a block 2 wide, not 5.
        actualX = std::clamp(cellCountX, 1, std::max(count, 1));
        actualY = std::clamp(cellCountY, 1, std::max(CeilDiv(count, cellsPerMainAxis), 1));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(count, 1));
        actualX = std::clamp(cellCountX, 1, std::max(CeilDiv(count, cellsPerMainAxis), 1));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize->x + static_cast<float>(actualX - 1) * spacing->x,
                     static_cast<float>(actualY) * cellSize->y + static_cast<float>(actualY - 1) * spacing->y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            // With 3 cells per row, child 4 lands in column 1 of row 1.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors within the occupied block, so with 3 columns in use column 0 becomes 2. Using
        // the full cell count would push children outside the block that start was computed for.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(*kids[static_cast<size_t>(i)], 0, start.x + (cellSize->x + spacing->x) * static_cast<float>(px), cellSize->x);
        SetChildAlongAxis(*kids[static_cast<size_t>(i)], 1, start.y + (cellSize->y + spacing->y) * static_cast<float>(py), cellSize->y);
    }
}

}  // namespace engine
