#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Enumeration tables: names, values and checked conversions for the game's shared enumerations.
//
// The integer values of these enumerations are stored data: saved databases and downloaded title
// data write them as integers, and maps keyed by an enumeration write the integer as the key. A
// number read back from storage may be anything, so it becomes an enumeration only through
// EnumFromInt, which answers nullopt for a value the enumeration does not define. Never cast a
// stored number straight to an enumeration and never use one as an index before that check.
//
// Every shared enumeration has an EnumTable specialisation listing its members in ascending value
// order (checked at compile time); that order is also the order of iteration, as EnumValues gives it.

namespace Zentavo::Common {

// One member of an enumeration: its value and its name exactly as declared.
template <class E> struct EnumEntry {
    E value;
    std::string_view name;
};

// Specialised next to each shared enumeration with `static constexpr std::array<EnumEntry<E>, N> entries`.
template <class E> struct EnumTable;

template <class E>
concept TabledEnum = std::is_enum_v<E> && requires {
    { EnumTable<E>::entries.size() } -> std::convertible_to<std::size_t>;
};

template <class E> constexpr auto EnumToInt(E value) noexcept {
    return static_cast<std::underlying_type_t<E>>(value);
}

namespace detail {

template <class E> constexpr bool EntriesAscending() {
    const auto& entries = EnumTable<E>::entries;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (!(EnumToInt(entries[i - 1].value) < EnumToInt(entries[i].value))) {
            return false;
        }
    }
    return true;
}

constexpr char LowerAscii(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace detail

// The members of E in ascending value order.
template <TabledEnum E> constexpr const auto& EnumEntries() noexcept {
    static_assert(detail::EntriesAscending<E>(),
                  "enumeration table must list members in ascending value order");
    return EnumTable<E>::entries;
}

template <TabledEnum E> constexpr std::size_t EnumCount() noexcept {
    return EnumEntries<E>().size();
}

// Every value of E, ascending.
template <TabledEnum E> constexpr std::array<E, EnumTable<E>::entries.size()> EnumValues() noexcept {
    std::array<E, EnumTable<E>::entries.size()> values{};
    const auto& entries = EnumEntries<E>();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        values[i] = entries[i].value;
    }
    return values;
}

template <TabledEnum E> constexpr bool IsDefined(E value) noexcept {
    const auto& entries = EnumEntries<E>();
    return std::any_of(entries.begin(), entries.end(),
                       [value](const EnumEntry<E>& e) { return e.value == value; });
}

// The member with that integer value; nullopt for a value E does not define.
template <TabledEnum E> constexpr std::optional<E> EnumFromInt(long long value) noexcept {
    for (const auto& entry : EnumEntries<E>()) {
        if (static_cast<long long>(EnumToInt(entry.value)) == value) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// The member's declared name; empty for a value E does not define.
template <TabledEnum E> constexpr std::string_view EnumName(E value) noexcept {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

// The member's name, or the number itself for a value E does not define (so a log line still
// says what was there).
template <TabledEnum E> std::string EnumToString(E value) {
    const auto name = EnumName(value);
    return name.empty() ? std::to_string(EnumToInt(value)) : std::string(name);
}

// The member with that name; ignoreCase compares ASCII letters without case.
template <TabledEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) noexcept {
    for (const auto& entry : EnumEntries<E>()) {
        if (ignoreCase ? detail::EqualIgnoringCase(entry.name, name) : entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// A member written either as its name or as its decimal value (optionally signed), as stored map
// keys may be; nullopt for anything else, including numbers E does not define.
template <TabledEnum E> constexpr std::optional<E> EnumFromText(std::string_view text) noexcept {
    if (auto byName = EnumFromName<E>(text)) {
        return byName;
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size() || text.size() - i > 10) {
        return std::nullopt;
    }
    long long number = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        number = number * 10 + (text[i] - '0');
    }
    return EnumFromInt<E>(negative ? -number : number);
}

} // namespace Zentavo::Common
