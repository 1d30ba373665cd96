// The backed-up settings half of PlayFabUserDataManager: the wrappers, the key list, the
// upload five seconds after the last change, and the restore of a newer backup.
#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"

namespace {

using engine::Debug;
using engine::Prefs;
using namespace PlayerPrefsBackup;

// These three keys belong to the device, not to the backup: Restore skips them when a backup lists
// them, and the clearing step before it carries them over.
constexpr const char* kGuestCustomIdKey = "GuestLoginCustomId";
constexpr const char* kLanguageIndexKey = "LanguageIndex";
constexpr const char* kSelectedLanguageKey = "SelectedLanguage";

bool IsLocalIdentityOrLanguage(const std::string& key) {
    return key == kGuestCustomIdKey || key == kLanguageIndexKey || key == kSelectedLanguageKey;
}

// An integer text, allowing surrounding blanks and a fraction of zeros ("5", " -3 ", "7.00").
bool TryReadWholeNumber(const std::string& text, int& value) {
    std::string trimmed = engine::Trim(text);
    // "7.00" has only zeros after its point, so it is cut to "7" and read as 7, while "7.50" is
    // refused here and left for the float test.
    if (size_t point = trimmed.find('.'); point != std::string::npos) {
        if (trimmed.find_first_not_of('0', point + 1) != std::string::npos) return false;
        trimmed.resize(point);
    }
    return engine::TryParseInt(trimmed, value);
}

// A float text without exponent or named values.
bool TryReadPlainFloat(const std::string& text, float& value) {
    // Any of these letters marks an exponent or a named value, so "1e5", "nan" and "inf" fall
    // through to text in TypeFromValue.
    if (text.find_first_of("eEnNiI") != std::string::npos) return false;
    return engine::TryParseFloat(engine::Trim(text), value);
}

// The type a value reads as, for a member its backup does not list.
int TypeFromValue(const std::string& text) {
    int whole = 0;
    float real = 0;
    // The narrowest type is tried first, because "5" would also pass as a float; "5" gives kInt,
    // "5.5" gives kFloat and "on" gives kString.
    if (TryReadWholeNumber(text, whole)) return kInt;
    if (TryReadPlainFloat(text, real)) return kFloat;
    return kString;
}

// Writes a restored member with its type; false when the value does not read as that type.
bool WriteTyped(const std::string& key, const std::string& text, int code) {
    // The value is parsed in full before Prefs is touched, so a false result leaves the key
    // unwritten.
    switch (code) {
        case kInt: {
            int value = 0;
            if (!TryReadWholeNumber(text, value)) return false;
            Prefs::SetInt(key, value);
            return true;
        }
        case kFloat: {
            float value = 0;
            // This parses directly rather than through TryReadPlainFloat: the type is already
            // known to be float here, so an exponent needs no refusal to tell a number from a
            // text.
            if (!engine::TryParseFloat(engine::Trim(text), value)) return false;
            Prefs::SetFloat(key, value);
            return true;
        }
        case kString: Prefs::SetString(key, text); return true;
        // A type code outside the three known ones is refused, and Restore then logs the member
        // and leaves it out.
        default: return false;
    }
}

}  // namespace

// ---- wrappers ----

void PlayFabUserDataManager::PlayerPrefsSetInt(const std::string& key, int value) {
    // The lambda captures key and value by copy because WrappedWrite may keep it and run it again
    // after a restore, long after the caller's arguments are gone. The value is written before its
    // key is listed, and both happen on each run of the lambda.
    WrappedWrite([this, key, value] {
        Debug::Log("Set key " + key);
        Prefs::SetInt(key, value);
        AddKeyToPlayerPrefsKeyListLocally(key, kInt);
    });
}

void PlayFabUserDataManager::PlayerPrefsSetFloat(const std::string& key, float value) {
    WrappedWrite([this, key, value] {
        Debug::Log("Set key " + key);
        Prefs::SetFloat(key, value);
        AddKeyToPlayerPrefsKeyListLocally(key, kFloat);
    });
}

void PlayFabUserDataManager::PlayerPrefsSetString(const std::string& key, const std::string& value) {
    WrappedWrite([this, key, value] {
        Debug::Log("Set key " + key);
        Prefs::SetString(key, value);
        AddKeyToPlayerPrefsKeyListLocally(key, kString);
    });
}

// A deletion is kept and replayed like any other write, so a key deleted before the first check
// does not come back with a restored backup.
void PlayFabUserDataManager::PlayerPrefsDeleteKey(const std::string& key) {
    WrappedWrite([this, key] {
        Debug::Log("Delete key " + key);
        Prefs::DeleteKey(key);
        DeleteKeyFromPlayerPrefsKeyListLocally(key);
    });
}

void PlayFabUserDataManager::PlayerPrefsDeleteAll() {
    WrappedWrite([this] {
        Debug::Log("Delete all keys");
        // This also removes the stored key list and the save time; the next step stores a new
        // initial list, and WrappedWrite then stamps the time again.
        Prefs::DeleteAll();
        ClearKeysFromPlayerPrefsKeyListLocally();
    });
}

// Runs the write at once and also keeps it for replay if a restore could still overwrite it:
// before the first backup check of the run, or while a user-data fetch is under way. The write
// must run before it is moved into the list, since a moved-from function can no longer be called.
void PlayFabUserDataManager::WrappedWrite(std::function<void()> write) {
    write();
    // GetPlayerPrefsBackup replays through this method while FetchUserData still counts as
    // fetching, so without the replayingWrites_ test each replayed write would be kept a second
    // time.
    if (!replayingWrites_ && (!restoreChecked_ || fetchingUserData())) writesToKeep_.push_back(std::move(write));
    StampAndScheduleBackup();
}

void PlayFabUserDataManager::StampAndScheduleBackup() {
    // The stamp goes straight to Prefs and not through PlayerPrefsSetString, which would come back
    // here and never end.
    Prefs::SetString(kSaveTimeKey, NowStamp());
    // Setting the timer back to zero makes a burst of changes restart the wait, and resetting
    // backupDelay_ drops any longer delay left by failed uploads.
    PlayerPrefsBackupTimer = 0;
    PlayerPrefsNeedBackup = true;
    backupDelay_ = PlayerPrefsBackupTimeThreshold;
}

// ---- key list ----

void PlayFabUserDataManager::ReadPlayerPrefsKeyListLocally() { SyncStoredKeyList(localPlayerPrefsKeys); }

void PlayFabUserDataManager::SavePlayerPrefsKeyListLocally() { SaveKeyList(localPlayerPrefsKeys); }

// A write of a listed key with its listed type leaves the stored list as it is.
void PlayFabUserDataManager::AddKeyToPlayerPrefsKeyListLocally(const std::string& key, int dataType) {
    const bool stored = SyncStoredKeyList(localPlayerPrefsKeys);
    // Set stands first so that it runs whatever the value of `stored`. The list is saved if the
    // entry changed or if the store did not already hold this exact text.
    if (localPlayerPrefsKeys.Set(key, dataType) || !stored) SavePlayerPrefsKeyListLocally();
}

void PlayFabUserDataManager::DeleteKeyFromPlayerPrefsKeyListLocally(const std::string& key) {
    // The stored list is taken over first, so that saving after the removal does not drop entries
    // that only the store had.
    ReadPlayerPrefsKeyListLocally();
    localPlayerPrefsKeys.Remove(key);
    SavePlayerPrefsKeyListLocally();
}

void PlayFabUserDataManager::ClearKeysFromPlayerPrefsKeyListLocally() {
    ReadPlayerPrefsKeyListLocally();
    // The list is not left empty: the entries for the save time and the list itself must stay, or
    // BuildBackup would leave both out of the next upload.
    localPlayerPrefsKeys = KeyList::Initial();
    SavePlayerPrefsKeyListLocally();
}

// ---- upload ----

engine::Task<bool> PlayFabUserDataManager::SetPlayerPrefsBackup() {
    Debug::Log("Upload PlayerPrefsBackup to PlayFab server");
    PlayerPrefsBackupTimer = 0;
    // Cleared before the upload is awaited, so that finding it set afterwards means a setting
    // changed in the meantime.
    PlayerPrefsNeedBackup = false;
    // BuildBackup takes its keys from the list in memory but the KeysAndTypes text from the store,
    // so the two are brought together first.
    ReadPlayerPrefsKeyListLocally();
    const bool ok = co_await SetUserData(kBackupUserDataKey, BuildBackup(localPlayerPrefsKeys));
    if (ok || PlayerPrefsNeedBackup) co_return ok;  // a later change schedules its own upload
    PlayerPrefsNeedBackup = true;
    PlayerPrefsBackupTimer = 0;
    // Each failure in a row doubles the wait up to the cap: from 5 seconds it goes to 10, then 20.
    // The next local change puts it back to the threshold.
    backupDelay_ = std::min(backupDelay_ * 2, kBackupRetryMaxSeconds);
    Debug::LogWarning("PlayerPrefsBackup upload failed; retrying in " + std::to_string(static_cast<int>(backupDelay_)) +
                      " s");
    co_return false;
}

// ---- restore ----

std::optional<ParsedBackup> PlayFabUserDataManager::FetchedBackup() {
    // An absent key and an unreadable text both end in an empty result, which both callers take as
    // leaving the local settings alone.
    if (!IsUserDataHasKey(kBackupUserDataKey)) {
        Debug::Log("No PlayerPrefsBackup key in fetched user data");
        return std::nullopt;
    }
    std::string reason;
    auto backup = ParseBackup(ReadUserData(kBackupUserDataKey, ""), &reason);
    if (!backup) Debug::LogWarning("PlayerPrefsBackup cannot be read (" + reason + "); the local PlayerPrefs stay");
    return backup;
}

void PlayFabUserDataManager::GetPlayerPrefsBackup() {
    Debug::Log("Get PlayerPrefsBackup from PlayFab server");
    // The first check of a run compares with the stamp the run started with, so this run's own
    // writes before the check do not hide a newer backup; they are replayed over a restore.
    const bool firstCheck = !restoreChecked_;
    // Set whatever the outcome, so a check that finds no backup also ends the first-check period
    // and later checks use the stored stamp.
    restoreChecked_ = true;
    // The kept writes are taken out even if no restore follows, since they are already in Prefs
    // and need a replay only over restored values. The clear() is needed because a moved-from
    // vector has no guaranteed content.
    std::vector<std::function<void()>> kept = std::move(writesToKeep_);
    writesToKeep_.clear();

    auto backup = FetchedBackup();
    if (!backup) return;
    auto backupTime = backup->Find(kSaveTimeKey);
    if (!backupTime) {
        Debug::Log("No need to override the local PlayerPrefs. PlayerPrefsBackup does not have SaveTime key.");
        return;
    }
    // On a first check without a stamp from the start of the run, localTime stays empty and any
    // backup with a readable stamp wins.
    std::optional<std::string> localTime = firstCheck ? runStartSaveTime_ : std::nullopt;
    if (!firstCheck && Prefs::HasKey(kSaveTimeKey)) localTime = Prefs::GetString(kSaveTimeKey);
    engine::DateTime backupStamp, localStamp;
    const bool backupParsed = TryParseStamp(*backupTime, backupStamp);
    // The stamps are compared as dates because the month comes first in the text: "01/02/2025"
    // sorts before "12/31/2024" as text but is later. Equal stamps do not restore, so on a later
    // check the refetch after an upload leaves settings alone when the backup carries the current
    // stamp. A local stamp that cannot be parsed also keeps the local settings.
    const bool restore =
        localTime ? backupParsed && TryParseStamp(*localTime, localStamp) && backupStamp > localStamp : backupParsed;
    if (!restore) {
        Debug::Log("No need to override the local PlayerPrefs. Local PlayerPrefs is newer than PlayerPrefsBackup.");
        return;
    }
    Debug::Log("PlayerPrefsBackup is overriding the local PlayerPrefs");
    Restore(*backup);
    replayingWrites_ = true;
    // Each replay goes through WrappedWrite, so it updates the key list, renews the stamp and
    // schedules an upload of the merged settings.
    for (auto& write : kept) WrappedWrite(write);
    replayingWrites_ = false;
    // Raised after the replay, so listeners see the final values and not the bare backup.
    onPlayerPrefsRestored.Invoke();
}

// Restores without comparing stamps, so an older backup also replaces the local settings, and
// writes waiting in writesToKeep_ are not replayed here.
void PlayFabUserDataManager::OverridePlayerPrefsBackupToLocal() {
    if (auto backup = FetchedBackup()) {
        Restore(*backup);
        onPlayerPrefsRestored.Invoke();
    }
}

// Empties the local settings, then writes the backup members one by one, building the key list in
// memory and saving it once at the end. A member that cannot be restored is logged and skipped
// without stopping the others.
void PlayFabUserDataManager::Restore(const ParsedBackup& backup) {
    ClearAllLocalPlayerPrefsKeysExceptLoginMethodAndLanguage();
    ClearKeysFromPlayerPrefsKeyListLocally();
    for (const auto& problem : backup.problems) Debug::LogWarning("PlayerPrefsBackup: " + problem + "; not restored");

    std::optional<KeyList> types;
    if (auto listed = backup.Find(kKeysAndTypesKey)) {
        std::string reason;
        types = KeyList::FromJson(*listed, &reason);
        if (!types) Debug::LogWarning("PlayerPrefsBackup: its KeysAndTypes cannot be read (" + reason + ")");
    }
    if (!types) Debug::LogWarning("PlayerPrefsBackup: restoring each value with the type it reads as");

    for (const auto& [key, text] : backup.members) {
        // These two describe the backup itself; both are written anew after the loop, from what
        // was really restored and from the current time.
        if (key == kSaveTimeKey || key == kKeysAndTypesKey) continue;
        if (IsLocalIdentityOrLanguage(key)) {
            Debug::LogWarning("PlayerPrefsBackup: " + key + " stays as it is on this device");
            continue;
        }
        // The type comes from the backup's own list when that can be read. Otherwise, or for a
        // member the list lacks, it is worked out from the value.
        std::optional<int> code = types ? types->Find(key) : std::nullopt;
        if (!code) {
            if (types) Debug::LogWarning("PlayerPrefsBackup: " + key + " is not in its KeysAndTypes; type read from the value");
            code = TypeFromValue(text);
        }
        if (!WriteTyped(key, text, *code)) {
            Debug::LogWarning("PlayerPrefsBackup: " + key + " does not hold a value of type " + std::to_string(*code) +
                              "; not restored");
            continue;
        }
        // Reached only after a successful write, so the new list does not name a member that was
        // refused.
        localPlayerPrefsKeys.Set(key, *code);
    }
    if (types)
        for (const auto& [key, code] : types->entries())
            if (!backup.Find(key)) Debug::LogWarning("PlayerPrefsBackup: " + key + " is listed but has no value");
    SavePlayerPrefsKeyListLocally();
    // Stamped with the present and not the backup's time, so with clocks in step the same backup
    // is not newer at the next check.
    Prefs::SetString(kSaveTimeKey, NowStamp());
}

// Everything to be carried over must be read before DeleteAll, which removes these keys along with
// the rest.
void PlayFabUserDataManager::ClearAllLocalPlayerPrefsKeysExceptLoginMethodAndLanguage() {
    auto* language = MultiLanguageManager::instance;
    const bool hadLanguageIndex = Prefs::HasKey(kLanguageIndexKey);
    // A live language manager's index takes precedence over the stored one, which serves only when
    // there is no manager.
    const int languageIndex = language ? language->langIndex : Prefs::GetInt(kLanguageIndexKey, 0);
    const bool hadSelectedLanguage = Prefs::HasKey(kSelectedLanguageKey);
    // Written back only when there was one: an empty id would be sent at the next login.
    const bool hadCustomId = Prefs::HasKey(kGuestCustomIdKey);
    const std::string customId = Prefs::GetString(kGuestCustomIdKey, "");

    Prefs::DeleteAll();
    if (language) language->ChangeLangIndex(languageIndex, false);
    else if (hadLanguageIndex) Prefs::SetInt(kLanguageIndexKey, languageIndex);
    // Only the presence of this key is carried over: it is written back as 1 whatever it held
    // before.
    if (hadSelectedLanguage) Prefs::SetInt(kSelectedLanguageKey, 1);
    if (hadCustomId) Prefs::SetString(kGuestCustomIdKey, customId);
    Prefs::Save();
}
