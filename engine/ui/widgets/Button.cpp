/*
 * Drops clicks that arrive while the button is inactive or not interactable.
 */
#include "engine/ui/widgets/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
