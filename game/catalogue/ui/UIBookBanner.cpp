#include "game/catalogue/ui/UIBookBanner.h"

#include "game/foundation/language/MultiLanguageManager.h"

namespace Tavrek::Story::UI {

void UIBookBanner::Awake() {
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RegisterUIBookBannerObject(this);
}

void UIBookBanner::OnDestroy() {
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RemoveUIBookBannerObject(this);
}

void UIBookBanner::RefreshMultiLanguageDisplay() {
    if (!MultiLanguageManager::instance) return;
    const bool firstLanguage = MultiLanguageManager::instance->ReadLangIndex() == 0;
    for (auto& button : bannerButtons)
        if (button) button->interactable = firstLanguage;
}

}  // namespace Tavrek::Story::UI
