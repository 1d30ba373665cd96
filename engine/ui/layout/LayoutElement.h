/*
 * Holds layout sizes as plain stored values: the getters hand them to whatever asks for the
 * object's sizes, and the setters share one helper that marks the layouts for a pass when a value
 * differs. Nothing is computed here, so the calculate calls inherited from the interface stay
 * empty.
 */
#pragma once
// Sizes set by hand for the layout: minimum, preferred and flexible width and height (negative:
// not set), and a switch that takes the object out of its group's layout.
#include "engine/core/scene/Component.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/UiChanges.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }

    void SetIgnoreLayout(bool v) { Set(ignoreLayout_, v); }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void SetLayoutPriority(int v) { Set(layoutPriority_, v); }

private:
    // An equal value returns early, so setting the same size every frame asks for no new pass.
    template <class T>
    static void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        UiChanges::MarkLayout();
    }

    bool ignoreLayout_ = false;
    // LayoutUtility::GetSizes drops negative sizes, so a fresh element changes no result until a
    // setter stores zero or more.
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // One above the interface's default of 0, so a size set here wins over elements that keep the
    // default, even when it is smaller.
    int layoutPriority_ = 1;
};

}  // namespace engine
