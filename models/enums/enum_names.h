#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace ZOR::Mobile::Enumerators {

// One named member of an enum; aliases appear as separate entries with the same value.
template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// An enum is named when an EnumEntries(E) overload is visible by argument-dependent lookup.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumEntries(e) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

// The first declared name of the value, or an empty view when the value has none.
template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries(value)) {
        if (entry.value == value)
            return entry.name;
    }
    return {};
}

// The member's name, or the decimal number of a value that has no name.
template <NamedEnum E>
std::string ToString(E value) {
    std::string_view name = EnumName(value);
    if (!name.empty())
        return std::string(name);
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>) {
        return std::to_string(static_cast<long long>(static_cast<U>(value)));
    } else {
        return std::to_string(static_cast<unsigned long long>(static_cast<U>(value)));
    }
}

// Bitwise operators for enums whose members are bits of one set.
template <typename E>
struct IsBitSetEnum : std::false_type {};

template <typename E>
concept BitSetEnum = std::is_enum_v<E> && IsBitSetEnum<E>::value;

template <BitSetEnum E>
constexpr E operator|(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(static_cast<U>(a) | static_cast<U>(b)));
}
template <BitSetEnum E>
constexpr E operator&(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(static_cast<U>(a) & static_cast<U>(b)));
}
template <BitSetEnum E>
constexpr E operator^(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(static_cast<U>(a) ^ static_cast<U>(b)));
}
template <BitSetEnum E>
constexpr E operator~(E a) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(~static_cast<U>(a)));
}
template <BitSetEnum E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}
template <BitSetEnum E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}
template <BitSetEnum E>
constexpr E& operator^=(E& a, E b) {
    return a = a ^ b;
}

// True when every bit of flag is set in value.
template <BitSetEnum E>
constexpr bool HasFlag(E value, E flag) {
    return (value & flag) == flag;
}

// True when value and other share at least one bit.
template <BitSetEnum E>
constexpr bool HasAnyFlag(E value, E other) {
    using U = std::underlying_type_t<E>;
    return static_cast<U>(value & other) != 0;
}

}  // namespace ZOR::Mobile::Enumerators

#define ZOR_ENUM_MEMBER_(name, value) name = value,
#define ZOR_ENUM_ENTRY_(name, value) {name, #name},

// Declares `enum class Enum : Underlying` from LIST(X), where LIST calls X(name, value) per member,
// and its name table for ToString/EnumName.
#define ZOR_DEFINE_ENUM(Enum, Underlying, LIST)                                             \
    enum class Enum : Underlying { LIST(ZOR_ENUM_MEMBER_) };                                \
    inline std::span<const ::ZOR::Mobile::Enumerators::EnumEntry<Enum>> EnumEntries(Enum) { \
        using enum Enum;                                                                    \
        static constexpr ::ZOR::Mobile::Enumerators::EnumEntry<Enum> entries[] = {          \
            LIST(ZOR_ENUM_ENTRY_)};                                                         \
        return entries;                                                                     \
    }

// Marks an enum as a bit set; use inside namespace ZOR::Mobile::Enumerators.
#define ZOR_ENUM_BITSET(Enum) \
    template <>               \
    struct IsBitSetEnum<Enum> : std::true_type {};
