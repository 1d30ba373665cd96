#pragma once
// Thrown by the throwing parsers and by formatting with a format string that cannot apply.
#include <stdexcept>
#include <string>

namespace engine {

class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
