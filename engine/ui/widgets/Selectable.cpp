/*
 * Tracks pointer and selection state from events, and asks the event system to select the object
 * on a press or through Select. The selected flag is not written by either request; it follows the
 * select and deselect events.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/core/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::GroupsAllowInteraction(gameObject()); }

void Selectable::Select() {
    if (IsActive()) EventSystem::current().SetSelectedGameObject(&gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Clears the pointer state so that a widget disabled in mid-press does not come back pressed;
    // selected_ is left alone.
    pointerDown_ = pointerInside_ = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) EventSystem::current().SetSelectedGameObject(&gameObject());
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect(BaseEventData&) { selected_ = true; }
void Selectable::OnDeselect(BaseEventData&) { selected_ = false; }

}  // namespace engine
