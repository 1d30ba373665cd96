#include "game/catalogue/UIOfflineBookshelf.h"

#include "game/foundation/language/MultiLanguageManager.h"

namespace Tavrek::Story::UI {

void UIOfflineBookshelf::Awake() {
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RegisterUIOfflineBookshelfObject(this);
}

void UIOfflineBookshelf::OnDestroy() {
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RemoveUIOfflineBookshelfObject(this);
}

void UIOfflineBookshelf::RefreshLanguageDisplay() {}

}  // namespace Tavrek::Story::UI
