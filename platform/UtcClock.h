#pragma once
// The UTC time type of the stand-ins and the system wall clock.
#include <chrono>
#include <functional>
#include <string>

namespace platform {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using UtcClock = std::function<UtcTime()>;

inline UtcTime SystemUtcNow() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// "2024-05-01T12:00:00.000Z"
std::string FormatUtcTime(UtcTime time);

}  // namespace platform
