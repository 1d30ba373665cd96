#pragma once
// Counters that the changes affecting the UI move on. The frame's UI work compares them with
// what its last pass saw and does nothing while they stand still, so an idle frame costs the
// same however many elements there are.
namespace engine {

class UiChanges {
public:
    // A size, position or layout input changed: layouts need a pass.
    static void MarkLayout() { ++layout_; }
    // Objects, components, activity, enabled flags or the tree changed: the lists of layout
    // roots and root canvases are gathered again, and layouts need a pass.
    static void MarkStructure() {
        ++structure_;
        ++layout_;
    }
    static unsigned long layout() { return layout_; }
    static unsigned long structure() { return structure_; }

private:
    static inline unsigned long layout_ = 0;
    static inline unsigned long structure_ = 0;
};

}  // namespace engine
