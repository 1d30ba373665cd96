// Built-in start-up data: a configuration asset (content-server address and cache folders) and
// the catalogue screens' editor data (bookshelves per language, banners). The first byte picks one.
#include "game/foundation/startup/Config.h"
#include "game/foundation/startup/MiscData.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string content = fuzz::ScratchFolder() + "/content";
    static auto engine = fuzz::BootEngine([](engine::Scene&) {}, content);
    fuzz::Input input(data, size);
    if (input.Byte() % 2 == 0) {
        fuzz::WriteFile(content + "/resources/Config - Fuzz.json", input.Rest());
        // Only read: clearing the named cache folders is not for a fuzzer to do.
        if (auto config = Tavrek::Story::Config::Load("Config - Fuzz")) (void)config->api.url.size();
        return 0;
    }
    static MiscData misc;
    misc.bookshelfID_Eng0.clear();
    misc.bookshelfID_Por1.clear();
    misc.bookBannerID.clear();
    if (!misc.FromJson(input.Rest())) return 0;
    for (const auto& id : misc.bookshelfID_Eng0) misc.ReadBookshelfMatchLanguage(id, 0), misc.ReadBookshelfIncludeInGame(id);
    for (const auto& id : misc.bookshelfID_Por1) misc.ReadBookshelfMatchLanguage(id, 1);
    misc.ReadBookBannerIDList();
    return 0;
}
