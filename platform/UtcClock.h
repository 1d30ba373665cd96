#pragma once
// The wall clock of the stand-ins: the engine's (virtual in tests) unless one is given,
// and conversions to the Unix milliseconds the local stores keep.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/time/DateTime.h"

namespace platform {

using UtcClock = std::function<engine::DateTime()>;

// clock() when set, else the engine's wall clock; always of kind Utc.
engine::DateTime UtcNow(const UtcClock& clock);
int64_t ToUnixMs(engine::DateTime utc);
engine::DateTime FromUnixMs(int64_t ms);
// Round-trip text, "2024-05-01T12:00:00.0000000Z".
std::string FormatUtcTime(engine::DateTime utc);

}  // namespace platform
