// The backed-up settings: wrappers and key list, the upload five seconds of logged-in time
// after the last change, its retry, and the restore of a newer backup with its own types.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "game/foundation/player/PlayerPrefsBackup.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"

namespace backup_test {
namespace {

using engine::Prefs;
using Json = nlohmann::ordered_json;
using platform::backend::PlayFabError;
using platform::backend::PlayFabErrorCode;

// Each test logs a guest in on the local backend, changes settings through the data() wrappers or
// directly through Prefs, and lets game time pass with RunFor. It then compares three views: the
// local store, the PlayerPrefsBackup text held by the backend, and the log. Restores are driven
// the other way round: a backup is planted on the backend and a fetch of the user data decides by
// its SaveTime whether it replaces the local settings. The helpers below read or plant those
// views, so the order of change, elapsed time and check is what each test is about.
class SettingsBackup : public PlayerDataFixture {
protected:
    Json UploadedBackup() { return Json::parse(BackendUserData("PlayerPrefsBackup")); }
    // Counts upload attempts by their log line, so a failed upload counts as well. logs().Clear()
    // starts the count again from zero.
    int Uploads() { return logs().Count("Upload PlayerPrefsBackup to PlayFab server"); }
    // Puts a backup on the backend behind the client's back and fetches it.
    void FetchBackup(const std::string& text) {
        // Goes to the local backend directly, so no wrapper runs: the local SaveTime and the
        // pending-upload flag stay as they were. The restore happens in the client's fetch that
        // follows.
        backend().local()->UpdateUserData(backend().playFabId(), {.Data = {{"PlayerPrefsBackup", text}}});
        // A fatal assertion leaves only this helper, so the calling test goes on with its own
        // checks.
        ASSERT_TRUE(Await(data().FetchUserData()));
    }
    // The raw text is returned, so comparisons against it also fix the order of the keys and the
    // absence of spaces.
    static std::string LocalKeyList() { return Prefs::GetString("KeysAndTypes"); }
};

// Every change restarts the quiet time. The changes fall at 0, 2 and 4 s, so the upload is due at
// 9 s: the check at 8.9 s finds none and the one at 9.2 s finds one.
TEST_F(SettingsBackup, ABurstOfChangesIsUploadedOnceFiveSecondsAfterTheLast) {
    LogIn();
    data().PlayerPrefsSetInt("FinishChapter1Once", 1);
    // New keys are appended in the order they were written, after the two bookkeeping keys. The
    // codes follow the setter used: 0 for an int, 1 for a float, 2 for a string.
    EXPECT_EQ(LocalKeyList(), R"({"SaveTime":2,"KeysAndTypes":2,"FinishChapter1Once":0})");
    EXPECT_EQ(Prefs::GetString("SaveTime"), "06/15/2026 12:00:00");
    RunFor(2);
    data().PlayerPrefsSetFloat("BGMVolume", 0.5f);
    RunFor(2);
    data().PlayerPrefsSetString("PlayerName", "Ana");
    EXPECT_TRUE(logs().Contains("Set key PlayerName"));
    RunFor(4.9);
    EXPECT_EQ(Uploads(), 0);
    RunFor(0.3);
    EXPECT_EQ(Uploads(), 1);
    // Gives the upload, and the refetch that follows it, time to finish before the backend is
    // read.
    RunFor(1);
    Json backup = UploadedBackup();
    EXPECT_EQ(backup["FinishChapter1Once"], 1);
    // Ints travel as JSON numbers but floats as text, which is why a backup needs its key list to
    // be read back correctly.
    EXPECT_EQ(backup["BGMVolume"], "0.5");
    EXPECT_EQ(backup["PlayerName"], "Ana");
    EXPECT_EQ(backup["SaveTime"], Prefs::GetString("SaveTime"));
    // The key list is carried as a string that itself contains JSON, not as a nested object.
    EXPECT_EQ(backup["KeysAndTypes"], LocalKeyList());
    // The refetch after the upload finds equal stamps and restores nothing.
    EXPECT_TRUE(logs().Contains("No need to override the local PlayerPrefs. Local PlayerPrefs is newer than PlayerPrefsBackup."));
    // Twice the quiet time without another upload shows that uploading and refetching do not
    // themselves count as a change.
    RunFor(10);
    EXPECT_EQ(Uploads(), 1);
}

// The list kept in memory stores the text a list read back from the store at every write gave.
TEST_F(SettingsBackup, TheStoredKeyListIsTheOneReadAndWrittenAtEveryWriteGave) {
    LogIn();
    Json model = Json::parse(R"({"SaveTime":2,"KeysAndTypes":2})");
    auto readStored = [&model] {
        if (!Prefs::HasKey("KeysAndTypes")) return;
        // With exceptions turned off, text that is not JSON gives a discarded value, which the
        // object check below turns away.
        Json stored = Json::parse(LocalKeyList(), nullptr, false);
        if (!stored.is_object()) return;
        for (const auto& [key, code] : stored.items())
            if (!code.is_number_integer()) return;
        model = stored;
    };
    // One wrapper call, optionally preceded by a direct change to the store, with the key and type
    // code expected in the list afterwards.
    struct Step {
        const char* what;
        std::function<void()> behindTheBack, write;
        const char* key;
        int code;  // -1 deletes the key, -2 all keys
    };
    auto& d = data();
    // The steps share one store and build on each other, so their order matters. For example, A is
    // listed as 0 by the first step and becomes 1 in the fourth, after the float setter is used on
    // it.
    const Step steps[] = {
        {"a new key", {}, [&d] { d.PlayerPrefsSetInt("A", 1); }, "A", 0},
        {"another", {}, [&d] { d.PlayerPrefsSetInt("B", 2); }, "B", 0},
        {"a listed key again", {}, [&d] { d.PlayerPrefsSetInt("A", 3); }, "A", 0},
        {"a listed key as another type", {}, [&d] { d.PlayerPrefsSetFloat("A", 0.5f); }, "A", 1},
        {"a key JSON escapes", {}, [&d] { d.PlayerPrefsSetString("Ünï \"q\"\n", "x"); }, "Ünï \"q\"\n", 2},
        {"a key deleted", {}, [&d] { d.PlayerPrefsDeleteKey("B"); }, "B", -1},
        {"a list written behind its back", [] { Prefs::SetString("KeysAndTypes", R"({"SaveTime": 2, "Z":1})"); },
         [&d] { d.PlayerPrefsSetInt("C", 1); }, "C", 0},
        {"the same written behind its back", [] { Prefs::SetString("KeysAndTypes", R"({"SaveTime": 2, "Z":1, "C":0})"); },
         [&d] { d.PlayerPrefsSetInt("C", 2); }, "C", 0},
        {"an unreadable list", [] { Prefs::SetString("KeysAndTypes", "[1]"); }, [&d] { d.PlayerPrefsSetInt("C", 3); },
         "C", 0},
        {"the list deleted", [] { Prefs::DeleteKey("KeysAndTypes"); }, [&d] { d.PlayerPrefsSetInt("C", 4); }, "C", 0},
        {"all deleted behind its back", [] { Prefs::DeleteAll(); }, [&d] { d.PlayerPrefsSetInt("Z", 4); }, "Z", 0},
        {"all deleted", {}, [&d] { d.PlayerPrefsDeleteAll(); }, "", -2},
        {"after all", {}, [&d] { d.PlayerPrefsSetString("N", "n"); }, "N", 2},
    };
    for (const auto& step : steps) {
        // Calling an empty std::function would throw, and most steps leave this one empty.
        if (step.behindTheBack) step.behindTheBack();
        step.write();
        if (step.code == -2) {
            // Deleting everything still leaves the two bookkeeping keys listed.
            model = Json::parse(R"({"SaveTime":2,"KeysAndTypes":2})");
        } else {
            readStored();
            if (step.code == -1) model.erase(step.key);
            else model[step.key] = step.code;
        }
        // dump() writes no spaces, so a list planted as "SaveTime": 2 must have been written anew
        // by the wrapper, even where it already held the same keys and codes.
        EXPECT_EQ(LocalKeyList(), model.dump()) << step.what;
    }
    RunFor(6);
    EXPECT_EQ(UploadedBackup()["KeysAndTypes"], LocalKeyList());
}

// The key list decides what is uploaded. Gone is deleted through the wrapper and leaves both the
// list and the backup. Count and Name are deleted directly in Prefs, stay listed, and go up with
// the default of their type.
TEST_F(SettingsBackup, DeleteAllAndKeysDeletedBehindTheWrappersBackAreUploadedAsTheyStand) {
    LogIn();
    data().PlayerPrefsSetInt("Count", 5);
    data().PlayerPrefsSetString("Name", "x");
    data().PlayerPrefsSetInt("Gone", 1);
    data().PlayerPrefsDeleteKey("Gone");
    Prefs::DeleteKey("Count");
    Prefs::DeleteKey("Name");
    RunFor(6);
    Json backup = UploadedBackup();
    EXPECT_EQ(backup["Count"], 0);
    EXPECT_EQ(backup["Name"], "");
    EXPECT_FALSE(backup.contains("Gone"));

    data().PlayerPrefsDeleteAll();
    EXPECT_EQ(LocalKeyList(), R"({"SaveTime":2,"KeysAndTypes":2})");
    RunFor(6);
    backup = UploadedBackup();
    // Only SaveTime and KeysAndTypes remain, so the cleared state is itself uploaded and replaces
    // the former backup.
    EXPECT_EQ(backup.size(), 2u);
    EXPECT_EQ(backup["KeysAndTypes"], R"({"SaveTime":2,"KeysAndTypes":2})");
}

// The first attempt comes at about 5 s and fails. The next follows 10 s later, between the checks
// at 15 s and 16 s, and fails too. The third waits 20 s and succeeds before the check at 37 s.
TEST_F(SettingsBackup, AFailedUploadStaysPendingAndIsRetriedWithAGrowingDelay) {
    LogIn();
    backend().FailNext(BackendCall::UpdateUserData, 2, PlayFabError::Make(PlayFabErrorCode::InternalServerError, "x"));
    data().PlayerPrefsSetInt("A", 1);
    RunFor(5.5);
    EXPECT_EQ(Uploads(), 1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "PlayerPrefsBackup upload failed; retrying in 10 s"));
    RunFor(9.5);
    EXPECT_EQ(Uploads(), 1);
    RunFor(1);
    EXPECT_EQ(Uploads(), 2);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "retrying in 20 s"));
    RunFor(21);
    EXPECT_EQ(Uploads(), 3);
    EXPECT_EQ(UploadedBackup()["A"], 1);
    // Only now is the flag clear: the failures kept the change pending without any new write.
    EXPECT_FALSE(data().PlayerPrefsNeedBackup);
}

// A reinstalled game whose Start press writes a setting before the login fetch: no upload
// goes out before the restore check, the backup is restored, and the new write survives it.
TEST_F(SettingsBackup, AWriteBeforeTheFirstFetchNeitherHidesNorOverwritesTheBackup) {
    LogIn();
    data().PlayerPrefsSetInt("FinishChapter1Once", 1);
    data().PlayerPrefsSetFloat("BGMVolume", 2.f);
    // A name made of digits shows whether the restore keeps it a string; read as a number it would
    // come back as 7.
    data().PlayerPrefsSetString("PlayerName", "007");
    RunFor(6);
    ASSERT_EQ(Uploads(), 1);

    // The guest id is carried over the wipe so that the second login reaches the same account, and
    // with it the backup.
    const std::string customId = Prefs::GetString(PlayFabLogInManager::GuestCustomIdPlayerPrefsKey);
    Prefs::DeleteAll();
    Prefs::SetString(PlayFabLogInManager::GuestCustomIdPlayerPrefsKey, customId);
    Prefs::Save();
    RunFor(5);
    Relaunch();
    // From here Uploads() counts only what the relaunched game sends.
    logs().Clear();
    backend().SetLatencyMs(1500);  // the fetch sequence takes longer than the quiet time
    // Written 11 s after the settings in the backup. Going by time alone the nearly empty local
    // store would look newer, yet the backup must still be restored.
    data().PlayerPrefsSetInt("recordedFirstPlayyAnalytics", 1);
    LogIn();
    EXPECT_EQ(Uploads(), 0);
    EXPECT_TRUE(logs().Contains("PlayerPrefsBackup is overriding the local PlayerPrefs"));
    EXPECT_EQ(Prefs::GetInt("FinishChapter1Once", -1), 1);
    EXPECT_EQ(Prefs::GetFloat("BGMVolume", -1.f), 2.f);
    EXPECT_EQ(Prefs::GetInt("BGMVolume", -1), -1);  // still a float
    EXPECT_EQ(Prefs::GetString("PlayerName", "?"), "007");
    EXPECT_EQ(Prefs::GetInt("recordedFirstPlayyAnalytics", -1), 1);
    EXPECT_EQ(Prefs::GetString(PlayFabLogInManager::GuestCustomIdPlayerPrefsKey), customId);

    RunFor(10);
    // The single upload carries the restored settings together with the early write, which had
    // stayed pending through the restore.
    EXPECT_EQ(Uploads(), 1);
    Json backup = UploadedBackup();
    EXPECT_EQ(backup["FinishChapter1Once"], 1);
    EXPECT_EQ(backup["BGMVolume"], "2");
    EXPECT_EQ(backup["recordedFirstPlayyAnalytics"], 1);
}

// The direct Prefs writes below bypass the wrappers, so they are neither listed nor stamped.
// Setting SaveTime back an hour makes the backup the newer side.
TEST_F(SettingsBackup, ARestoreKeepsIdentityAndLanguageAndRemovesOtherLocalKeys) {
    LogIn();
    data().PlayerPrefsSetInt("A", 1);
    RunFor(6);
    const std::string customId = Prefs::GetString(PlayFabLogInManager::GuestCustomIdPlayerPrefsKey);
    Prefs::SetInt("isBgmOn", 0);
    Prefs::SetInt("LanguageIndex", 3);
    Prefs::SetInt("SelectedLanguage", 7);
    Prefs::DeleteKey("A");
    Prefs::SetString("SaveTime", "06/15/2026 11:00:00");  // older than the backup

    RunFor(2);
    ASSERT_TRUE(Await(data().FetchUserData()));
    EXPECT_TRUE(logs().Contains("PlayerPrefsBackup is overriding the local PlayerPrefs"));
    EXPECT_EQ(Prefs::GetInt("A"), 1);
    EXPECT_FALSE(Prefs::HasKey("isBgmOn"));
    EXPECT_EQ(Prefs::GetInt("LanguageIndex"), 3);
    // Unlike LanguageIndex, which keeps its 3, this key does not keep the 7 written above: it is 1
    // after the restore.
    EXPECT_EQ(Prefs::GetInt("SelectedLanguage"), 1);
    EXPECT_EQ(Prefs::GetString(PlayFabLogInManager::GuestCustomIdPlayerPrefsKey), customId);
    EXPECT_EQ(LocalKeyList(), R"({"SaveTime":2,"KeysAndTypes":2,"A":0})");
    // The restore stamps the store with its own time, not the backup's, so fetching the same
    // backup again would not restore it twice.
    EXPECT_EQ(Prefs::GetString("SaveTime"), engine::DateTime::Now().ToString("MM/dd/yyyy HH:mm:ss"));
    EXPECT_FALSE(data().PlayerPrefsNeedBackup);  // a restore schedules no upload

    // A backup one second later than the local stamp restores again; an equal one does not.
    Json backup = UploadedBackup();
    engine::DateTime local = engine::DateTime::ParseExact(Prefs::GetString("SaveTime"), "MM/dd/yyyy HH:mm:ss");
    backup["SaveTime"] = local.ToString("MM/dd/yyyy HH:mm:ss");
    backup["A"] = 2;
    FetchBackup(backup.dump());
    EXPECT_EQ(Prefs::GetInt("A"), 1);
    // Stamps hold whole seconds, so one second is the smallest difference that can make a backup
    // newer.
    backup["SaveTime"] = (local + engine::TimeSpan::FromSeconds(1)).ToString("MM/dd/yyyy HH:mm:ss");
    FetchBackup(backup.dump());
    EXPECT_EQ(Prefs::GetInt("A"), 2);
}

TEST_F(SettingsBackup, BackupsThatCannotBeReadLeaveTheLocalStoreAndLog) {
    LogIn();
    // Stands guard for the local store: a restore would remove it, since none of the backups below
    // contains it.
    data().PlayerPrefsSetInt("Local", 4);
    const std::string deep = R"({"SaveTime":"06/15/2030 12:00:00", "A":)" + std::string(100000, '[') +
                             std::string(100000, ']') + "}";  // refused before it is built
    // In turn: cut-off JSON, an array, no SaveTime, a SaveTime in another format, and nesting too
    // deep to accept. The 2030 stamps are later than the test's clock, so age is not what keeps
    // them out.
    for (const std::string& text : {std::string(R"({"SaveTime":"06/15/2030 12:00:00", "A":)"), std::string("[1,2]"),
                                    std::string(R"({"A":1})"), std::string(R"({"SaveTime":"2030-06-15 12:00","A":1})"),
                                    deep}) {
        // Shortened because the deeply nested text is over 200,000 characters long.
        SCOPED_TRACE(text.substr(0, 60));
        FetchBackup(text);
        EXPECT_EQ(Prefs::GetInt("Local"), 4);
        EXPECT_FALSE(Prefs::HasKey("A"));
    }
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "PlayerPrefsBackup cannot be read (malformed JSON)"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "PlayerPrefsBackup cannot be read (not a JSON object)"));
    EXPECT_TRUE(logs().Contains("PlayerPrefsBackup does not have SaveTime key."));
}

// Each member comes back with the type its backup listed; what disagrees is logged and what
// can be restored is.
TEST_F(SettingsBackup, ARestoreUsesTheBackupsOwnTypesAndSkipsWhatDisagrees) {
    LogIn();
    FetchBackup(R"({"SaveTime":"06/15/2030 12:00:00",)"
                R"("KeysAndTypes":"{\"SaveTime\":2,\"KeysAndTypes\":2,\"Count\":0,\"Ratio\":1,\"Whole\":1,\"Name\":2,\"Ghost\":0}",)"
                R"("Count":"abc","Ratio":"1.5","Whole":"3","Name":"12","Extra":"7","Nested":{"a":1},)"
                R"("GuestLoginCustomId":"someone-else"})");
    EXPECT_FALSE(Prefs::HasKey("Count"));
    EXPECT_EQ(Prefs::GetFloat("Ratio"), 1.5f);
    // Listed as a float, so "3" becomes 3.0. The default of -1 would show up if it had been stored
    // as an int.
    EXPECT_EQ(Prefs::GetFloat("Whole", -1.f), 3.f);
    EXPECT_EQ(Prefs::GetString("Name", "?"), "12");
    EXPECT_EQ(Prefs::GetInt("Extra", -1), 7);
    EXPECT_FALSE(Prefs::HasKey("Nested"));
    EXPECT_NE(Prefs::GetString(PlayFabLogInManager::GuestCustomIdPlayerPrefsKey), "someone-else");
    // The local list is rebuilt from what was really restored: Count, Nested and Ghost are left
    // out, and Extra is added with the type its value read as.
    EXPECT_EQ(LocalKeyList(), R"({"SaveTime":2,"KeysAndTypes":2,"Ratio":1,"Whole":1,"Name":2,"Extra":0})");
    for (const char* line : {"PlayerPrefsBackup: Count does not hold a value of type 0; not restored",
                             "PlayerPrefsBackup: Extra is not in its KeysAndTypes; type read from the value",
                             "PlayerPrefsBackup: Nested holds object, not a number or a text; not restored",
                             "PlayerPrefsBackup: Ghost is listed but has no value",
                             "PlayerPrefsBackup: GuestLoginCustomId stays as it is on this device"})
        EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, line)) << line;

    // Without a readable key list each value takes the type it reads as.
    FetchBackup(R"({"SaveTime":"06/15/2031 12:00:00","KeysAndTypes":"oops","Count":4,"Ratio":"2.5","Name":"abc"})");
    EXPECT_EQ(Prefs::GetInt("Count"), 4);
    EXPECT_EQ(Prefs::GetFloat("Ratio"), 2.5f);
    EXPECT_EQ(Prefs::GetString("Name"), "abc");
    // Whole came from the first backup and goes because the second does not contain it.
    EXPECT_FALSE(Prefs::HasKey("Whole"));
}

TEST_F(SettingsBackup, ASettingWrittenWhileTheFetchIsInFlightSurvivesTheRestore) {
    LogIn();
    backend().SetLatencyFrames(5);
    backend().local()->UpdateUserData(
        backend().playFabId(),
        {.Data = {{"PlayerPrefsBackup", R"({"SaveTime":"06/15/2030 12:00:00","KeysAndTypes":"{\"SaveTime\":2,\"KeysAndTypes\":2,\"A\":0}","A":1})"}}});
    auto fetch = data().FetchUserData();
    // Two of the five latency frames, so the write below lands while the fetch is still under way.
    RunFrames(2);
    data().PlayerPrefsSetString("Typed", "hello");
    ASSERT_TRUE(RunUntil([&] { return fetch.IsCompleted(); }));
    EXPECT_EQ(Prefs::GetInt("A"), 1);
    EXPECT_EQ(Prefs::GetString("Typed"), "hello");
    EXPECT_EQ(LocalKeyList(), R"({"SaveTime":2,"KeysAndTypes":2,"A":0,"Typed":2})");
    // The backend does not have Typed yet, so the upload must stay pending, whereas a restore
    // without such a write leaves nothing to send.
    EXPECT_TRUE(data().PlayerPrefsNeedBackup);
}

// Eight seconds before login exceed the quiet time but do not count towards it. The upload goes
// out only after the wait has passed while logged in.
TEST_F(SettingsBackup, ChangesBeforeLoginWaitForLoggedInTime) {
    data().PlayerPrefsSetInt("Early", 1);
    RunFor(8);
    EXPECT_EQ(Uploads(), 0);
    LogIn();
    RunFor(6);
    EXPECT_EQ(Uploads(), 1);
    EXPECT_EQ(UploadedBackup()["Early"], 1);
}

// Describe works on the text alone, so no engine or login is needed. Codes 0 and 1 are shown as
// int and float, a value without a code as not listed, and broken JSON gives a message instead of
// an exception.
TEST(PlayerPrefsBackupDescription, ListsKeysTypesAndTheSaveTime) {
    std::string text = PlayerPrefsBackup::Describe(
        R"({"SaveTime":"06/15/2026 12:00:05","KeysAndTypes":"{\"SaveTime\":2,\"KeysAndTypes\":2,\"A\":0,\"B\":1}","A":3,"B":"0.5","C":"x"})");
    EXPECT_NE(text.find("Saved 06/15/2026 12:00:05"), std::string::npos) << text;
    EXPECT_NE(text.find("A  int  3"), std::string::npos) << text;
    EXPECT_NE(text.find("B  float  0.5"), std::string::npos) << text;
    EXPECT_NE(text.find("C  (not listed)  x"), std::string::npos) << text;
    EXPECT_NE(PlayerPrefsBackup::Describe("{").find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace backup_test
