/*
 * Four whole-number paddings with their sum per axis; the equality lets LayoutProperty ignore an
 * assignment that changes nothing.
 */
#pragma once
// Padding inside a rectangle.
namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace engine
