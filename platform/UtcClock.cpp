#include "platform/UtcClock.h"

#include "engine/core/time/WallClock.h"

namespace platform {
namespace {
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
}

engine::DateTime UtcNow(const UtcClock& clock) {
    engine::DateTime now = clock ? clock() : engine::WallClock::UtcNow();
    return engine::DateTime::SpecifyKind(now, engine::DateTimeKind::Utc);
}

int64_t ToUnixMs(engine::DateTime utc) {
    return (utc.Ticks() - kUnixEpochTicks) / engine::TimeSpan::TicksPerMillisecond;
}

engine::DateTime FromUnixMs(int64_t ms) {
    return engine::DateTime(kUnixEpochTicks + ms * engine::TimeSpan::TicksPerMillisecond, engine::DateTimeKind::Utc);
}

std::string FormatUtcTime(engine::DateTime utc) {
    return engine::DateTime::SpecifyKind(utc, engine::DateTimeKind::Utc).ToString("o");
}

}  // namespace platform
