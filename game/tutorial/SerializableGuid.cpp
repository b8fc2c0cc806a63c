/*
 * Converts ids between their text, their bytes in reading order and their stored byte order. Parse
 * and FromStoredBytes both build the id through the constructor that derives the stored form, and
 * ToString writes the text that Parse reads.
 */
#include "game/tutorial/SerializableGuid.h"

namespace Zentavo::Tutorial {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool IsDashPosition(std::size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

} // namespace

std::optional<SerializableGuid> SerializableGuid::Parse(std::string_view text) {
    if (text.size() != 36) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 16> bytes{};
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsDashPosition(i)) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            continue;
        }
        const int value = HexValue(text[i]);
        if (value < 0) {
            return std::nullopt;
        }
        // Even nibbles are the high half: a text starting with 3f gives 0x30 first and then 0x3f
        // in the first byte. Of the 36 characters 4 are dashes, so at most 32 digits come here and
        // the index stays within 15.
        bytes[nibble / 2] =
            static_cast<std::uint8_t>(bytes[nibble / 2] | (value << (nibble % 2 == 0 ? 4 : 0)));
        ++nibble;
    }
    return SerializableGuid(bytes);
}

// Reverses bytes 0 to 3, 4 to 5 and 6 to 7: 00 11 22 33 44 55 66 77 becomes 33 22 11 00 55 44 77
// 66.
std::array<std::uint8_t, 16> SerializableGuid::StoredBytes(const std::array<std::uint8_t, 16>& value) {
    std::array<std::uint8_t, 16> stored = value;
    stored[0] = value[3];
    stored[1] = value[2];
    stored[2] = value[1];
    stored[3] = value[0];
    stored[4] = value[5];
    stored[5] = value[4];
    stored[6] = value[7];
    stored[7] = value[6];
    return stored;
}

SerializableGuid SerializableGuid::FromStoredBytes(const std::array<std::uint8_t, 16>& stored) {
    // The byte swaps are their own inverse.
    SerializableGuid id(StoredBytes(stored));
    id.b = stored;
    return id;
}

std::string SerializableGuid::ToString() const {
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < guid.size(); ++i) {
        // These count bytes, not characters: the dashes land at text positions 8, 13, 18 and 23,
        // where Parse expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += digits[guid[i] >> 4];
        text += digits[guid[i] & 0x0f];
    }
    return text;
}

} // namespace Zentavo::Tutorial
