#pragma once
// A button: a click raises onClick while it is active and interactable. A disabled button
// component does not handle taps at all.
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/events/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
