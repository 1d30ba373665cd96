/*
 * Ties the visibility of one shelf to the display language. The shelf enters the language
 * manager's list on waking and leaves it on destruction, and a forced update switches its whole
 * game object on or off.
 */
#include "game/catalogue/ui/UIBookshelf.h"

#include "engine/core/scene/GameObject.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/startup/MiscAssetsBundleManager.h"

namespace Tavrek::Story::UI {

void UIBookshelf::Awake() {
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RegisterUIBookshelfObject(this);
}

void UIBookshelf::OnDestroy() {
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RemoveUIBookshelfObject(this);
}

void UIBookshelf::LanguageDisplayForceUpdate() {
    const int langIndex = MultiLanguageManager::instance ? MultiLanguageManager::instance->ReadLangIndex() : 0;
    const MiscAssetsBundleManager* misc = MiscAssetsBundleManager::instance;
    // A missing asset manager or missing misc data hides the shelf.
    const bool shown = misc && misc->miscData && misc->miscData->ReadBookshelfMatchLanguage(bookshelfID, langIndex);
    gameObject().SetActive(shown);
}

}  // namespace Tavrek::Story::UI
