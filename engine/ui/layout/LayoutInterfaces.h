#pragma once
// The parts of the layout system, as interfaces a component implements (several at once):
// elements report sizes, controllers set sizes and positions, and ignorers step out of layout.
namespace engine {

// Reports minimum, preferred and flexible sizes; a negative value means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    // The element with the highest priority speaks for its object.
    virtual int layoutPriority() const { return 0; }
};

// Sets sizes and positions: horizontal first, then vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its children (run after the self controllers of the same object).
class ILayoutGroup : public ILayoutController {};

// A controller of its own rectangle.
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
