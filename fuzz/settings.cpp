// The settings file of the data folder, whatever a crash, a disk or a person left in it, and the
// same bytes as a settings backup kept on the backend (and as its key list).
#include <filesystem>

#include "engine/core/Prefs.h"
#include "game/foundation/player/PlayerPrefsBackup.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = fuzz::ScratchFolder() + "/settings";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    PlayerPrefsBackup::ParseBackup(bytes);
    PlayerPrefsBackup::KeyList::FromJson(bytes);
    fuzz::WriteFile(folder + "/prefs.json", bytes);
    engine::Prefs::Open(folder);
    engine::Prefs::GetInt("LanguageIndex", -1);
    engine::Prefs::GetFloat("Volume", 1.f);
    const std::string text = engine::Prefs::GetString("PlayerName");
    // What was read survives a save and a reopen.
    engine::Prefs::SetString("Echo", text);
    if (!engine::Prefs::Save()) __builtin_trap();
    engine::Prefs::Open(folder);
    if (engine::Prefs::GetString("Echo") != text) __builtin_trap();
    engine::Prefs::Close();
    return 0;
}
