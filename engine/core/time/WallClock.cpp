/*
 * Gives the current UTC time and UTC offset, either from the system or from a virtual clock that
 * moves only when told to. One ClockState shared by the whole process holds the mode, and its
 * mutex is held whenever the state is read or changed. SetUtcNow switches to virtual time, Advance
 * moves it on, and UseReal returns to the system.
 */
#include "engine/core/time/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <optional>

namespace engine {
namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct ClockState {
    std::mutex mutex;
    bool isVirtual = false;
    int64_t virtualTicks = 0;
    double carry = 0;  // part of a tick added too much (negative) or not yet added
    // Once set, it applies to both clocks until UseReal; while empty, virtual time has offset 0
    // and real time takes the system's.
    std::optional<int64_t> offsetTicks;
};

ClockState& State() {
    static ClockState state;
    return state;
}

int64_t SystemUtcTicks() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

int64_t SystemOffsetTicks() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

int64_t UtcTicksOf(DateTime value) {
    // Unspecified is taken as already UTC, whereas ToUniversalTime would treat it as local.
    return value.Kind() == DateTimeKind::Local ? value.ToUniversalTime().Ticks() : value.Ticks();
}

}  // namespace

DateTime WallClock::UtcNow() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return DateTime(s.isVirtual ? s.virtualTicks : SystemUtcTicks(), DateTimeKind::Utc);
}

TimeSpan WallClock::UtcOffset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.offsetTicks) return TimeSpan(*s.offsetTicks);
    return TimeSpan(s.isVirtual ? 0 : SystemOffsetTicks());
}

void WallClock::SetVirtual(DateTime utcStart) { SetUtcNow(utcStart); }

void WallClock::SetUtcNow(DateTime utcNow) {
    // Converted before locking: the mutex is not recursive, so a conversion that asks UtcOffset
    // would deadlock under the lock.
    const int64_t ticks = UtcTicksOf(utcNow);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.isVirtual = true;
    s.virtualTicks = ticks;
    s.carry = 0;
}

void WallClock::SetUtcOffset(TimeSpan offset) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.offsetTicks = offset.Ticks();
}

void WallClock::Advance(double seconds) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Written as a negation so that NaN is turned away too.
    if (!s.isVirtual || !(seconds > 0)) return;
    const double room = static_cast<double>(DateTime::MaxTicks - s.virtualTicks);
    const double step = seconds * TimeSpan::TicksPerSecond + s.carry;
    // Checked before the cast below, so an infinite or huge step stops at MaxTicks.
    if (step >= room) {
        s.virtualTicks = DateTime::MaxTicks;
        s.carry = 0;
        return;
    }
    // Nearest, not floor: sixty steps of 1/60 s must make one second, not a tick less.
    const double whole = std::round(step);
    s.virtualTicks += static_cast<int64_t>(whole);
    // A step of 1/60 s is 166666.67 ticks: 166667 are added and about -0.33 is carried into the
    // next step.
    s.carry = step - whole;
}

void WallClock::UseReal() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.isVirtual = false;
    s.carry = 0;
    s.offsetTicks.reset();
}

bool WallClock::IsVirtual() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.isVirtual;
}

}  // namespace engine
