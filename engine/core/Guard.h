#pragma once
// The engine's guard: an exception escaping game code is logged as an error and the frame goes on.
#include <exception>
#include <string_view>

#include "engine/core/Debug.h"

namespace engine {

std::string DescribeException(std::exception_ptr error);

template <class Fn>
bool Guard(std::string_view where, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        Debug::LogError(std::string(where) + ": " + DescribeException(std::current_exception()));
        return false;
    }
}

}  // namespace engine
