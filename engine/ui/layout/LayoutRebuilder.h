#pragma once
// Layout passes. A pass over a rectangle computes sizes bottom-up (horizontal), sets them top-down
// (self controllers before groups), then does the same vertically; it goes down only through
// objects that take part in layout. Every frame, after LateUpdate, each layout root of the
// loaded scenes gets a pass, so layouts are current by the end of the frame.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // A pass for every layout root (an active layout controller whose parent is no layout group).
    static void RebuildAll();
};

}  // namespace engine
