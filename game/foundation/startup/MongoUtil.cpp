/*
 * Reads the id's leading digits one by one into a count of seconds, giving up at the first that is
 * not hexadecimal.
 */
#include "game/foundation/startup/MongoUtil.h"

#include <cctype>

#include "engine/core/Debug.h"

namespace Tavrek::Utility {

engine::DateTime MongoUtil::GetDateTimeFromObjectId(const std::string& objectId) {
    std::int64_t seconds = 0;
    for (size_t i = 0; i < 8; ++i) {
        // Past the end the character becomes 0, which is no digit, so short ids fail too.
        const unsigned char c = i < objectId.size() ? static_cast<unsigned char>(objectId[i]) : 0;
        if (!std::isxdigit(c)) {
            engine::Debug::LogError("Not a record id: \"" + objectId + "\"");
            return engine::DateTime::MinValue;
        }
        // "1a" gives 1, then 1 * 16 + 10 = 26.
        seconds = seconds * 16 + (std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    return engine::DateTime(1970, 1, 1, engine::DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds)).ToLocalTime();
}

}  // namespace Tavrek::Utility
