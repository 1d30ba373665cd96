#pragma once
// A field that layouts read: it reads as its value, and assigning a different value marks the
// layouts for a pass.
#include <ostream>
#include <type_traits>
#include <utility>

#include "engine/ui/UiChanges.h"

namespace engine {

template <class T>
class LayoutProperty {
public:
    LayoutProperty() = default;
    LayoutProperty(T value) : value_(std::move(value)) {}  // NOLINT: reads and writes as a T

    LayoutProperty& operator=(T value) {
        if (!(value_ == value)) {
            value_ = std::move(value);
            UiChanges::MarkLayout();
        }
        return *this;
    }

    operator const T&() const { return value_; }  // NOLINT
    const T& get() const { return value_; }
    // Members of the value; a smart pointer passes on to what it points at.
    decltype(auto) operator->() const {
        if constexpr (requires { value_.operator->(); })
            return (value_);
        else
            return &value_;
    }
    explicit operator bool() const
        requires(std::is_class_v<T> && std::is_constructible_v<bool, const T&>)
    {
        return static_cast<bool>(value_);
    }

    friend bool operator==(const LayoutProperty& a, const T& b)
        requires std::is_class_v<T>
    {
        return a.value_ == b;
    }
    friend std::ostream& operator<<(std::ostream& os, const LayoutProperty& p)
        requires requires(std::ostream& o, const T& v) { o << v; }
    {
        return os << p.value_;
    }

private:
    T value_{};
};

}  // namespace engine
