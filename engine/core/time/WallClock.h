#pragma once
// The source of "now" for dates and times. Real mode reads the system clock and the system's
// UTC offset. Virtual mode (tests, replays) starts at a set instant and moves only when the
// host advances it with each frame's unscaled delta, so dates follow virtual time.
// The offset is fixed: no daylight-saving rules are applied.
#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"

namespace engine {

class WallClock {
public:
    // Now in UTC (kind Utc).
    static DateTime UtcNow();
    // The local offset: the one set with SetUtcOffset, else the system's in real mode and
    // zero in virtual mode.
    static TimeSpan UtcOffset();

    // Switches to virtual time starting at utcStart (a Local value is converted to UTC first).
    static void SetVirtual(DateTime utcStart);
    // Moves virtual time to utcNow, switching to virtual mode if needed.
    static void SetUtcNow(DateTime utcNow);
    static void SetUtcOffset(TimeSpan offset);
    // Advances virtual time; ignored in real mode and for non-positive steps. Fractions of a
    // tick are carried to the next call, so many small steps add up exactly.
    static void Advance(double seconds);
    // Back to the system clock and zone; forgets any offset set.
    static void UseReal();
    static bool IsVirtual();
};

}  // namespace engine
