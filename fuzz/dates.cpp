// Date text and date formats: parsing with and without a format, and writing with a format.
#include "engine/core/time/DateTime.h"
#include "engine/text/FormatException.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ScratchFolder();
    fuzz::Input input(data, size);
    // The remainder picks the path: 0 parses freely, 1 parses with a format, 2 writes with one.
    const uint8_t mode = input.Byte();
    engine::DateTime parsed;
    switch (mode % 3) {
        case 0:
            engine::DateTime::TryParse(input.Rest(), parsed);
            break;
        case 1: {
            // Read in its own statement because C++ does not fix the order of argument evaluation,
            // and the text must be taken before the rest.
            std::string text = input.Part();
            engine::DateTime::TryParseExact(text, input.Rest(), parsed);
            break;
        }
        default:
            // The date is a fixed leap day, so only the format varies; a rejected format is a
            // normal result.
            try {
                engine::DateTime(2024, 2, 29, 23, 59, 58, engine::DateTimeKind::Utc).ToString(input.Rest());
            } catch (const engine::FormatException&) {
            }
    }
    return 0;
}
