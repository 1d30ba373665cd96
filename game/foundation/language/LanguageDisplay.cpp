#include "game/foundation/language/LanguageDisplay.h"

#include "game/foundation/language/MultiLanguageManager.h"

void LanguageDisplay::OnEnable() {
    RefreshText();
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RegisterDisplayObject(this);
}

void LanguageDisplay::OnDisable() {
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RemoveDisplayObject(this);
}

void LanguageDisplay::RefreshText() {
    if (!lookedUp_) {
        lookedUp_ = true;
        // One text type serves all three kinds: an unset target takes the object's text.
        engine::Text* own = GetComponent<engine::Text>();
        for (auto* target : {&displayText, &displayTMPText, &displayRTLTMPText})
            if (!*target) *target = own;
    }
    // Without a language manager the texts keep what the scene data gave them.
    if (auto* language = MultiLanguageManager::instance) {
        const std::string text = language->ReadContent(queryKey);
        for (auto* target : {&displayText, &displayTMPText, &displayRTLTMPText})
            if (*target) (*target)->text = text;
        if (displayRTLTMPText) displayRTLTMPText->isRightToLeftText = language->ReadIsRTL();
    }
    onRefreshedText.Invoke();
}
