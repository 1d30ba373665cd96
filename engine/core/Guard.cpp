#include "engine/core/Guard.h"

#include <stdexcept>
#include <string>

namespace engine {

std::string DescribeException(std::exception_ptr error) {
    if (!error) return "no exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine

namespace engine {

void LogGuarded(std::string_view where, std::exception_ptr error) {
    Debug::LogError(std::string(where) + ": " + DescribeException(error));
}

}  // namespace engine
