/*
 * Keeps the cover dictionary tied to the one persistent manager and answers lookups by exact path.
 */
#include "game/catalogue/BookCoverManager.h"

#include "engine/core/Debug.h"
#include "game/foundation/startup/PersistentInstance.h"

BookCoverManager* BookCoverManager::instance = nullptr;

void BookCoverManager::Awake() {
    // The dictionary is static, so it is cleared only on a successful claim; a rejected copy must
    // not wipe the covers in use.
    if (ClaimPersistentInstance(instance, *this, "BookCoverManager already exists, destory object")) bookCoverDict.clear();
}

void BookCoverManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

std::shared_ptr<engine::Sprite> BookCoverManager::GetCoverSprite(const std::string& spriteUrl) const {
    if (auto it = bookCoverDict.find(spriteUrl); it != bookCoverDict.end()) return it->second;
    engine::Debug::LogWarning("BookCoverManager does not have sprite: " + spriteUrl);
    engine::Debug::LogWarning("Fix me: please read BookCoverManager");
    return nullptr;
}
