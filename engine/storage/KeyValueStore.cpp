/*
 * Number access is built on the text calls: the setters format a number and go through the virtual
 * SetString, and the getters parse what GetString gives, so a backend only has to store text. A
 * missing key reaches the parser as empty text and so ends in the caller's fallback, just as an
 * unreadable value does.
 */
#include "engine/storage/KeyValueStore.h"

#include <charconv>
#include <optional>
#include <system_error>

namespace engine {

namespace {

// The whole text must be the number: read as a 32-bit int, "12" gives 12, while "12.5" stops at
// the dot, "" has no digits and "99999999999" overflows, so those three give nullopt.
template <typename Number> std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

template <typename Number> std::string FormatNumber(Number value) {
    // Shortest text that reads back to the same value, independent of the locale.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace

KeyLookup KeyValueStore::Lookup(std::string_view key) const {
    if (!HasKey(key)) {
        return {};
    }
    return {KeyLookup::Status::Found, GetString(key), {}};
}

std::vector<std::string> KeyValueStore::KeysStartingWith(std::string_view) const {
    return {};
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
    return SetString(key, FormatNumber(value));
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return ParseNumber<float>(GetString(key)).value_or(fallback);
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    return SetString(key, FormatNumber(value));
}

} // namespace engine
