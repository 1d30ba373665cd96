// The stage save (the "StagesManager" user data): read, and what was read written back and
// read again unchanged.
#include "game/stages/StagesSave.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using stages::StagesSave;
    StagesSave save;
    std::string error;
    const auto read = StagesSave::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), save, error);
    if (read == StagesSave::ReadResult::Malformed) return 0;
    const std::string written = save.ToJson();
    StagesSave again;
    if (StagesSave::FromJson(written, again, error) != StagesSave::ReadResult::Read) __builtin_trap();
    if (again.ToJson() != written) __builtin_trap();
    return 0;
}
