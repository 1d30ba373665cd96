// Composite formats (translated texts and title data fill them) and number formats.
#include "engine/text/Format.h"
#include "engine/text/FormatException.h"
#include "engine/text/NumberFormat.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ScratchFolder();
    fuzz::Input input(data, size);
    const uint8_t mode = input.Byte();
    const std::string format = input.Rest();
    if (mode % 2 == 0) {
        engine::Format(format, 42, -1.5, "text", 0.25f, true, int64_t{-9007199254740993});
    } else {
        try {
            engine::FormatNumber(-1234.5678, format);
            engine::FormatNumber(3.4e38f, format);
            engine::FormatNumber(int64_t{-9223372036854775807 - 1}, format);
            engine::FormatNumber(uint64_t{18446744073709551615u}, format);
        } catch (const engine::FormatException&) {
        }
    }
    return 0;
}
