// The settings file of the data folder, whatever a crash, a disk or a person left in it.
#include <filesystem>

#include "engine/core/Prefs.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = fuzz::ScratchFolder() + "/settings";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    fuzz::WriteFile(folder + "/prefs.json", std::string_view(reinterpret_cast<const char*>(data), size));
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
