// The content catalogue a download or the built-in content gives: read, then every lookup.
#include "engine/content/ContentCatalog.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto catalog = engine::ContentCatalog::FromJson(std::string(reinterpret_cast<const char*>(data), size), &error);
    if (!catalog) return 0;
    for (const auto& entry : catalog->entries()) {
        if (catalog->Find(entry.key) == nullptr) __builtin_trap();
        catalog->Bundle(entry.bundle);
        catalog->EntriesOf(entry.bundle);
    }
    return 0;
}
