#pragma once
// One remote-configuration value: its text and where it came from, read as the type
// the caller wants.
#include <cstdint>
#include <string>

namespace platform::cloud {

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    // "1", "true", "t", "yes", "y", "on" (any case) read as true; anything else as false.
    bool BooleanValue() const;
    // The text as a decimal integer (or a number, truncated); 0 when it is not one.
    int64_t LongValue() const;
    // The text as a number; 0 when it is not one.
    double DoubleValue() const;
    const std::string& StringValue() const { return text_; }
    ValueSource Source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace platform::cloud
