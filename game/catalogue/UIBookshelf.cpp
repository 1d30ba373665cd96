#include "game/catalogue/UIBookshelf.h"

#include "game/foundation/language/MultiLanguageManager.h"

namespace Tavrek::Story::UI {

void UIBookshelf::Awake() {
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RegisterUIBookshelfObject(this);
}

void UIBookshelf::OnDestroy() {
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RemoveUIBookshelfObject(this);
}

void UIBookshelf::LanguageDisplayForceUpdate() {}

}  // namespace Tavrek::Story::UI
