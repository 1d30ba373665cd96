#pragma once
// Content-server record ids: the first 8 characters are the creation time, in hexadecimal
// seconds since 1970-01-01 00:00 UTC.
#include <string>

#include "engine/core/time/DateTime.h"

namespace Tavrek::Utility {

class MongoUtil {
public:
    // The creation time in local time; DateTime::MinValue (with an error logged) for an id that
    // does not begin with 8 hexadecimal digits.
    static engine::DateTime GetDateTimeFromObjectId(const std::string& objectId);
};

}  // namespace Tavrek::Utility
