#include "game/catalogue/BookCoverManager.h"

#include "engine/core/Debug.h"
#include "game/foundation/startup/PersistentInstance.h"

BookCoverManager* BookCoverManager::instance = nullptr;

void BookCoverManager::Awake() { ClaimPersistentInstance(instance, *this); }

void BookCoverManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

std::shared_ptr<engine::Sprite> BookCoverManager::GetCoverSprite(const std::string& spriteUrl) const {
    if (auto it = coverSprites.find(spriteUrl); it != coverSprites.end()) return it->second;
    engine::Debug::LogWarning("BookCoverManager does not have sprite: " + spriteUrl);
    engine::Debug::LogWarning("Add the cover to the cover list of BookCoverManager");
    return nullptr;
}
