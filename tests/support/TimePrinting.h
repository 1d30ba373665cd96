#pragma once
// Readable test failure output for dates and time spans.
#include <ostream>

#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"

namespace engine {

inline void PrintTo(const DateTime& value, std::ostream* os) {
    static const char* const kKinds[] = {"Unspecified", "Utc", "Local"};
    *os << value.ToString("yyyy-MM-dd HH:mm:ss.fffffff") << " (" << kKinds[static_cast<int>(value.Kind())] << ")";
}

inline void PrintTo(const TimeSpan& value, std::ostream* os) { *os << value.ToString(); }

}  // namespace engine
