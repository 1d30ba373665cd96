/*
 * Answers sprite requests from a map and loads missing keys in a task nobody waits for, which
 * fills the map before it calls back.
 */
#include "game/cards/CardDataManager.h"

#include "engine/content/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/media/images/Sprite.h"
#include "game/foundation/startup/PersistentInstance.h"

void CardDataManager::Awake() { ClaimPersistentInstance(instance, *this, {}, PersistentObject::Root); }

void CardDataManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void CardDataManager::LoadSprite(const std::string& key, SpriteCallback callback) {
    if (auto it = sprite.find(key); it != sprite.end()) {
        // Runs before LoadSprite returns, so the caller must be ready for the sprite by then.
        if (callback) callback(it->second);
        return;
    }
    Load(key, std::move(callback)).Forget();
}

// The key and callback are values because they must survive the wait.
engine::Task<> CardDataManager::Load(std::string key, SpriteCallback callback) {
    auto handle = engine::Addressables::LoadAssetAsync(key, engine::ContentKind::Sprite);
    co_await handle->Task();
    auto loaded = handle->Result<engine::Sprite>();
    if (!loaded) {
        engine::Debug::LogWarning("Failed to load sprite: " + key);
        if (callback) callback(nullptr);
        co_return;
    }
    sprite[key] = loaded;
    if (callback) callback(loaded);
}
