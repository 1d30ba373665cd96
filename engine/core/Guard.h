#pragma once
// The engine's guard: an exception escaping game code is logged as an error and the frame goes on.
//
//   Guard("Update", [&] { c.Update(); });
//
// The name is only read when something was caught, so a literal costs nothing on the way through.
#include <exception>
#include <string_view>

#include "engine/core/Debug.h"

namespace engine {

std::string DescribeException(std::exception_ptr error);
// Logs "where: what" for an exception caught by Guard.
void LogGuarded(std::string_view where, std::exception_ptr error);

template <class Name, class Fn>
bool Guard(const Name& where, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        LogGuarded(std::string_view(where), std::current_exception());
        return false;
    }
}

}  // namespace engine
