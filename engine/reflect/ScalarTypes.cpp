/*
 * Turns scalar JSON values into C++ ones and checks them on the way. ReadInteger and ReadNumber
 * report a bad value to the context and return nothing, and the ReadJson methods then leave their
 * target as it was. ParseInteger, ValueOf and Parse report nothing, so their caller must deal with
 * the empty result.
 */
#include "engine/reflect/ScalarTypes.h"

#include <charconv>
#include <cmath>

namespace engine::reflect {

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character it cannot use, so "12ab" leaves stop short of end
    // and is refused; " 12" and "+12" fail at once.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::int64_t> ReadInteger(const Json& json, std::int64_t minimum, std::int64_t maximum,
                                        ReadContext& context) {
    const auto outOfRange = [&](const std::string& text) {
        context.Error("integer " + text + " is out of range [" + std::to_string(minimum) + ", " +
                      std::to_string(maximum) + "]");
        return std::nullopt;
    };
    // Unsigned is tested first because is_number_integer is true for it as well, and a number
    // above the int64 maximum would change if read as signed. Only the upper bound is compared, so
    // minimum must not be positive.
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(maximum)) {
            return outOfRange(std::to_string(number));
        }
        return static_cast<std::int64_t>(number);
    }
    if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if (number < minimum || number > maximum) {
            return outOfRange(std::to_string(number));
        }
        return number;
    }
    if (json.is_number_float()) {
        const double number = json.get<double>();
        // A float without a fraction passes as an integer: 3.0 gives 3, while 2.5 is an error, and
        // so is NaN, which never equals its own truncation.
        if (std::trunc(number) != number) {
            context.Error("expected an integer, found " + json.dump());
            return std::nullopt;
        }
        if (number < static_cast<double>(minimum) || number > static_cast<double>(maximum)) {
            return outOfRange(json.dump());
        }
        return static_cast<std::int64_t>(number);
    }
    context.Error("expected an integer, found " + DescribeJsonKind(json));
    return std::nullopt;
}

std::optional<double> ReadNumber(const Json& json, ReadContext& context) {
    if (json.is_number()) {
        return json.get<double>();
    }
    // JSON has no literal for NaN or the infinities, so they come as texts; any other text falls
    // through to the error.
    if (json.is_string()) {
        if (const auto value = NonFiniteFromText(json.get_ref<const std::string&>())) {
            return value;
        }
    }
    context.Error("expected a number, found " + DescribeJsonKind(json));
    return std::nullopt;
}

void BoolType::ReadJson(void* value, const Json& json, ReadContext& context) const {
    if (!json.is_boolean()) {
        context.Error("expected a boolean, found " + DescribeJsonKind(json));
        return;
    }
    *static_cast<bool*>(value) = json.get<bool>();
}

void StringType::ReadJson(void* value, const Json& json, ReadContext& context) const {
    if (!json.is_string()) {
        context.Error("expected a string, found " + DescribeJsonKind(json));
        return;
    }
    *static_cast<std::string*>(value) = json.get_ref<const std::string&>();
}

// Once names are listed, only their numbers count, even if the bounds would admit others; with no
// list, the inclusive bounds decide.
bool EnumType::IsKnown(std::int64_t number) const {
    if (entries_.empty()) {
        return number >= minimum_ && number <= maximum_;
    }
    for (const Entry& entry : entries_) {
        if (entry.value == number) {
            return true;
        }
    }
    return false;
}

std::optional<std::int64_t> EnumType::ValueOf(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// A text that parses as a number is never tried as a name: with only 0 and 1 listed, "7" gives
// nothing.
std::optional<std::int64_t> EnumType::Parse(std::string_view text) const {
    if (const auto number = ParseInteger(text)) {
        return IsKnown(*number) ? number : std::nullopt;
    }
    return ValueOf(text);
}

void EnumType::ReadJson(void* value, const Json& json, ReadContext& context) const {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        // Unlike Parse, this looks a text up only as a name, so an enumeration without listed
        // names takes numbers alone.
        if (const auto number = ValueOf(text)) {
            Set(value, *number);
        } else {
            context.Error("\"" + text + "\" is not a value of " + Name());
        }
        return;
    }
    const auto number = ReadInteger(json, minimum_, maximum_, context);
    if (!number) {
        return;
    }
    if (!IsKnown(*number)) {
        context.Error(std::to_string(*number) + " is not a value of " + Name());
        return;
    }
    Set(value, *number);
}

} // namespace engine::reflect
