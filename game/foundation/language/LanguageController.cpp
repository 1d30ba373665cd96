/*
 * Keeps the first controller alive across scene loads and clears the shared pointer when that one
 * is destroyed, so a later one can claim it.
 */
#include "game/foundation/language/LanguageController.h"

#include "engine/core/Engine.h"

namespace Tavrek::Story {

LanguageController* LanguageController::instance = nullptr;

void LanguageController::Awake() {
    if (instance && instance != this) {
        engine::Destroy(this);
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    instance = this;
}

void LanguageController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace Tavrek::Story
