/*
 * Steps that panel handlers share for showing objects, enabling buttons, writing text and fading
 * groups; nothing is kept here between calls. The caller owns the fade timer and calls StepFade
 * once per frame until it returns false.
 */
#include "game/story/engine/dispatch/StoryUi.h"

#include "engine/core/time/Time.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/language/MultiLanguageManager.h"

namespace Tavrek::Story::StoryUi {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

void SetText(engine::Text* field, const std::string& text) {
    if (!field) return;
    field->text = text;
    field->isRightToLeftText = MultiLanguageManager::instance && MultiLanguageManager::instance->ReadIsRTL();
}

bool StepFade(engine::CanvasGroup* group, float& timer, bool fadeIn) {
    // The end is tested before the timer moves, so the exact 0 or 1 comes one call after the timer
    // passes it: fading in from 0.48 with a 0.03 s frame gives 0.51 and true, and the next call
    // sets 1.
    if (fadeIn ? timer >= kFadeSeconds : timer <= 0.f) {
        if (group) group->SetAlpha(fadeIn ? 1.f : 0.f);
        return false;
    }
    timer += fadeIn ? engine::Time::deltaTime() : -engine::Time::deltaTime();
    if (group) group->SetAlpha(timer / kFadeSeconds);
    return true;
}

}  // namespace Tavrek::Story::StoryUi
