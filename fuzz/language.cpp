// The translation table (a CSV file of content) read by the language manager, the lookups
// and language changes on it, and the hashtag entries of the books.
#include "game/foundation/language/HashTagManager.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const int language = input.Byte() % 30 - 2;
    const std::string id = input.Part(), tag0 = input.Part(), tag1 = input.Part();
    const std::string csv = input.Rest();
    auto engine = fuzz::BootEngine([&](engine::Scene& scene) {
        auto& manager = scene.CreateObject("MultiLanguageManager").AddComponent<MultiLanguageManager>();
        manager.dataCsv = csv;
        manager.langSettingCanvas = &scene.CreateObject("LangCanvas");
        scene.CreateObject("HashTagManager").AddComponent<HashTagManager>().hashTags = {{id, {tag0, tag1}}, {id, {tag1}}};
    });
    engine->Step();
    auto& manager = *MultiLanguageManager::instance;
    manager.ReadContent("Login_DebugCurrentLang");
    manager.ReadContentInLanguage(id, language);
    manager.LanguageStringToIndex(tag0);
    manager.ChangeLangIndex(language, false);
    manager.ReadContent(id);
    manager.ReadIsRTL();
    HashTagManager::instance->GetHashTag(id);
    return 0;
}
