#include "platform/RandomId.h"

#include <random>

namespace platform {

std::string RandomHexId(size_t digits) {
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string id(digits, '0');
    for (auto& c : id) c = kDigits[engine() & 15u];
    return id;
}

}  // namespace platform
