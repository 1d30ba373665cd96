// A settings backup fetched from the backend ("PlayerPrefsBackup" user data) restored over the
// local settings: every member written back with the type its key list gives, and the store saved.
#include "engine/core/Prefs.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/player/PlayerPrefsBackup.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PlayFabUserDataManager* manager = nullptr;
    static auto engine = fuzz::BootEngine([](engine::Scene& scene) {
        manager = &scene.CreateObject("UserData").AddComponent<PlayFabUserDataManager>();
    });
    engine::Prefs::SetString("LoginMethod", "Guest");
    platform::backend::UserDataRecord record;
    record.Value.assign(reinterpret_cast<const char*>(data), size);
    manager->userData = std::map<std::string, platform::backend::UserDataRecord>{{PlayerPrefsBackup::kBackupUserDataKey, record}};
    manager->OverridePlayerPrefsBackupToLocal();
    engine::Prefs::Save();
    return 0;
}
