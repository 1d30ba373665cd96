#include "platform/UtcClock.h"

#include <fmt/format.h>

namespace platform {

std::string FormatUtcTime(UtcTime time) {
    using namespace std::chrono;
    auto day = floor<days>(time);
    year_month_day ymd{day};
    hh_mm_ss hms{time - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hms.hours().count(),
                       hms.minutes().count(), hms.seconds().count(), hms.subseconds().count());
}

}  // namespace platform
