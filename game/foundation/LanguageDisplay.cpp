#include "game/foundation/LanguageDisplay.h"

#include "game/foundation/MultiLanguageManager.h"

void LanguageDisplay::OnEnable() {
    RefreshText();
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RegisterDisplayObject(this);
}

void LanguageDisplay::OnDisable() {
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RemoveDisplayObject(this);
}

void LanguageDisplay::RefreshText() {
    onRefreshedText.Invoke();
}
