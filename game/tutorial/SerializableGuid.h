#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zentavo::Tutorial {

// A stable id of a scene object that tutorials point at. guid holds the 16 bytes in reading order of
// the text form; b is their stored form (the first group and the two 2-byte groups little-endian,
// then the last 8 bytes as they are). Two ids are equal when their guid is, whatever b holds.
struct SerializableGuid {
    std::array<std::uint8_t, 16> guid{};
    std::array<std::uint8_t, 16> b{};

    SerializableGuid() = default;
    explicit SerializableGuid(const std::array<std::uint8_t, 16>& value)
        : guid(value), b(StoredBytes(value)) {}

    // The 8-4-4-4-12 hexadecimal text (either case); nullopt when it is not one.
    static std::optional<SerializableGuid> Parse(std::string_view text);
    // The id read back from its stored bytes.
    static SerializableGuid FromStoredBytes(const std::array<std::uint8_t, 16>& stored);
    static std::array<std::uint8_t, 16> StoredBytes(const std::array<std::uint8_t, 16>& value);

    bool IsEmpty() const { return guid == std::array<std::uint8_t, 16>{}; }
    // Lower-case 8-4-4-4-12 text.
    std::string ToString() const;

    bool operator==(const SerializableGuid& other) const { return guid == other.guid; }
    bool operator<(const SerializableGuid& other) const { return guid < other.guid; }
};

} // namespace Zentavo::Tutorial
