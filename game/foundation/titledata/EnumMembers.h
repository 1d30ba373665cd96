#pragma once
// Member names of the enumerations that title-data cells name. Each enumeration
// specialises EnumMembers with its members in declaration order.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

template <class E>
struct EnumMembers;

// The member named exactly `name` (case-sensitive), or none.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [memberName, value] : EnumMembers<E>::members) {
        if (memberName == name) return value;
    }
    return std::nullopt;
}

// The member whose number is `number`, or none.
template <class E>
std::optional<E> EnumFromNumber(long long number) {
    for (const auto& member : EnumMembers<E>::members) {
        if (static_cast<long long>(member.second) == number) return member.second;
    }
    return std::nullopt;
}

template <class E>
std::string_view EnumName(E value) {
    for (const auto& [memberName, member] : EnumMembers<E>::members) {
        if (member == value) return memberName;
    }
    return {};
}
