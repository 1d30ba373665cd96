/*
 * Keeps the live chat record in `userData` and moves it to and from the settings store as one JSON
 * text. The object that claims the shared instance loads first, then subscribes to the restore
 * event, which runs the same load again. Reads go straight to Prefs, while `SaveData` goes through
 * PlayFabUserDataManager when one exists.
 */
#include "game/chat/UserDataProcessor.h"

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/PersistentInstance.h"

using engine::Debug;
using engine::Prefs;

UserDataProcessor* UserDataProcessor::instance = nullptr;

void UserDataProcessor::Awake() {
    if (!ClaimPersistentInstance(instance, *this)) return;
    LoadData();
    SubscribeToRestores();
}

// Tries again for the case where PlayFabUserDataManager had no instance yet during `Awake`;
// `subscribed_` keeps the handler from being added twice.
void UserDataProcessor::Start() { SubscribeToRestores(); }

void UserDataProcessor::SubscribeToRestores() {
    if (subscribed_ || instance != this || !PlayFabUserDataManager::instance) return;
    // A restore rewrites "gamedata": the live record follows it, so the next save cannot undo it.
    PlayFabUserDataManager::instance->onPlayerPrefsRestored.Add(
        [this] {
            Debug::Log("Chat save reloaded after the settings backup was restored");
            LoadData();
        },
        this);
    subscribed_ = true;
}

void UserDataProcessor::OnDestroy() {
    // The handler captures `this`, so it must be gone from the event before this object is.
    if (subscribed_ && PlayFabUserDataManager::instance) PlayFabUserDataManager::instance->onPlayerPrefsRestored.RemoveOwner(this);
    ReleasePersistentInstance(instance, *this);
}

void UserDataProcessor::SaveData() {
    const std::string text = userData.ToJson();
    if (auto* data = PlayFabUserDataManager::instance) data->PlayerPrefsSetString(kSaveKey, text);
    else Prefs::SetString(kSaveKey, text);
}

// Replaces `userData` as a whole: by the parsed save, or by a fresh one when the stored text is
// empty or unreadable.
void UserDataProcessor::LoadData() {
    const std::string text = Prefs::GetString(kSaveKey, "");
    std::optional<UserData> loaded;
    if (!text.empty()) {
        std::vector<std::string> problems;
        loaded = UserData::FromJson(text, &problems);
        if (!loaded) {
            Debug::LogError("Chat save cannot be read (" + (problems.empty() ? std::string() : problems.front()) +
                            "); a fresh save replaces it and the stored text is kept under " + kUnreadableSaveKey);
            // Has to happen before the fresh save is written below, because that write goes to the
            // key the unreadable text came from.
            Prefs::SetString(kUnreadableSaveKey, text);
        } else {
            for (const auto& problem : problems) Debug::LogWarning("Chat save: " + problem);
        }
    }
    if (loaded) {
        userData = std::move(*loaded);
    } else {
        userData = UserData{};
        userData.nowCharNAme = defaultCharacterName;
        auto* data = PlayFabUserDataManager::instance;
        if (data && !data->playerPrefsRestoreChecked()) {
            // Before the run's restore check a wrapped write would be replayed over a restored
            // save; the fresh one goes to the store alone and joins the backup with its next change.
            userData.characterDataList.clear();
            Prefs::SetString(kSaveKey, userData.ToJson());
        } else {
            userData.InitializeData();
        }
    }
    const std::string playerName = Prefs::GetString("PlayerName", "");
    // The separate "PlayerName" setting wins over the name inside the save; when it is empty the
    // save's own name stays.
    if (!playerName.empty()) userData.playerName = playerName;
}
