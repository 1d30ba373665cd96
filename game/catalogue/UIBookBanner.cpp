#include "game/catalogue/UIBookBanner.h"

#include "game/foundation/MultiLanguageManager.h"

namespace Tavrek::Story::UI {

void UIBookBanner::Awake() {
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RegisterUIBookBannerObject(this);
}

void UIBookBanner::OnDestroy() {
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RemoveUIBookBannerObject(this);
}

void UIBookBanner::RefreshMultiLanguageDisplay() {}

}  // namespace Tavrek::Story::UI
