/*
 * Keeps one persistent shelf object, while the controller switches its container and the home
 * music on and off together. The two meet only through the static instance, so the controller
 * checks it before each use.
 */
#include "game/home/CacheBookShelf.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/startup/PersistentInstance.h"

CacheBookShelf* CacheBookShelf::instance = nullptr;

void CacheBookShelf::Awake() { ClaimPersistentInstance(instance, *this, "CacheBookShelf already exists, destory object"); }

void CacheBookShelf::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void CacheBookShelf::StartupBookshelf(bool stat) {
    if (container) container->SetActive(stat);
}

// The shelf has to have claimed the instance by now: if it has not, the container is left as it is
// and this method does not try again.
void CacheBookshelfController::OnEnable() {
    if (CacheBookShelf::instance) CacheBookShelf::instance->StartupBookshelf(true);
    if (AudioManager::instance) AudioManager::instance->PlayHomePageBGM();
}

void CacheBookshelfController::OnDisable() {
    if (CacheBookShelf::instance) CacheBookShelf::instance->StartupBookshelf(false);
    if (AudioManager::instance) AudioManager::instance->FadeOutHomePageBGM();
}
