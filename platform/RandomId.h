#pragma once
#include <cstddef>
#include <string>

namespace platform {

// Upper-case hexadecimal text of the given length from a random source seeded per process.
std::string RandomHexId(size_t digits);

}  // namespace platform
