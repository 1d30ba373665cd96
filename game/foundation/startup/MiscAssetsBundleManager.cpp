/*
 * Fetches the misc data as addressable content and turns it into a MiscData component.
 * DownloadMiscData goes through the network wait, size query and download, then LoadMiscData
 * starts PlaceMiscData without waiting for it. A failure along the way is logged and the sequence
 * carries on, so code that reads miscData must allow for it being unset even when isDataReady is
 * true.
 */
#include "game/foundation/startup/MiscAssetsBundleManager.h"

#include "engine/content/Addressables.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/scene/GameObject.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/PersistentInstance.h"

MiscAssetsBundleManager* MiscAssetsBundleManager::instance = nullptr;

void MiscAssetsBundleManager::Awake() {
    ClaimPersistentInstance(instance, *this, "MiscAssetsBundleManager already exists, destory object");
}

void MiscAssetsBundleManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

engine::Routine MiscAssetsBundleManager::DownloadMiscData() {
    while (!InternetManager::instance || !InternetManager::instance->internetConnected()) co_await engine::NextFrame{};
    engine::Debug::Log("Start download misc assets");
    auto size = engine::Addressables::GetDownloadSizeAsync({miscDataAddressableKey});
    while (!size->IsDone()) co_await engine::NextFrame{};
    if (size->Status() == engine::AsyncOperationStatus::Failed)
        engine::Debug::LogWarning("misc data manager get download size error: " + size->OperationException());
    engine::Debug::LogWarning("Misc Data Size: " + std::to_string(size->downloadSize));
    // Copied out first, because the handle must not be read once released.
    const bool needed = size->downloadSize > 0;
    engine::Addressables::Release(size);
    // A size of 0 means there is nothing to fetch, so the data is loaded straight away and
    // downloadProgress stays as it was.
    if (!needed) {
        LoadMiscData();
        co_return;
    }
    auto download = engine::Addressables::DownloadDependenciesAsync(miscDataAddressableKey);
    while (!download->IsDone()) {
        downloadProgress = download->PercentComplete();
        co_await engine::NextFrame{};
    }
    downloadProgress = download->PercentComplete();
    // A failed download does not stop the routine: the load is still tried, and isDataReady still
    // ends the wait of the start-up.
    if (download->Status() == engine::AsyncOperationStatus::Failed)
        engine::Debug::LogWarning("misc data manager download error: " + download->OperationException());
    engine::Addressables::Release(download);
    LoadMiscData();
    engine::Debug::Log("finish download misc assets");
}

void MiscAssetsBundleManager::LoadMiscData() {
    PlaceMiscData();
    engine::Debug::Log("misc data done loading");
    isDataReady = true;
}

engine::Task<> MiscAssetsBundleManager::PlaceMiscData() {
    auto load = engine::Addressables::LoadAssetAsync(miscDataAddressableKey, engine::ContentKind::Text);
    co_await load->Task();
    auto text = load->Result<engine::TextAsset>();
    if (!text) {
        engine::Debug::LogWarning("misc data load error: " + load->OperationException());
        engine::Addressables::Release(load);
        co_return;
    }
    // A child of this persistent object, so the data survives scene loads with it.
    auto& data = gameObject().CreateChild(miscDataAddressableKey).AddComponent<MiscData>();
    // On a parse failure the component is still published, with its lists empty.
    if (!data.FromJson(text->text)) engine::Debug::LogWarning("misc data load error: \"MiscData\" is not misc data");
    miscData = &data;
    // Released only after parsing, which copies the ids out of the loaded text.
    engine::Addressables::Release(load);
}
