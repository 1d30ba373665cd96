#pragma once
// Base of the widgets a player uses: interactable (with the canvas groups above), a target
// graphic, tint colours, and the pointer state. A press selects it.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Object.h"
#include "engine/ui/widgets/ColorBlock.h"
#include "engine/ui/events/EventInterfaces.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // a graphic on the same object when not set
    ColorBlock colors;

    // Active, enabled, interactable, and allowed by the canvas groups above.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }
    bool hasSelection() const { return selected_; }
    void Select();

    void Awake() override;
    void OnDisable() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

private:
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool selected_ = false;
};

}  // namespace engine
