#include "engine/reflect/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine::reflect {

Json JsonFromDouble(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return Json(value);
}

std::optional<double> NonFiniteFromText(std::string_view text) {
    if (text == "NaN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (text == "Infinity") {
        return std::numeric_limits<double>::infinity();
    }
    if (text == "-Infinity") {
        return -std::numeric_limits<double>::infinity();
    }
    return std::nullopt;
}

Json JsonFromFloat(float value) {
    if (!std::isfinite(value)) {
        return JsonFromDouble(static_cast<double>(value));
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    return Json(shortest);
}

bool JsonStringTracker::Outside(char c) {
    if (inString_) {
        if (escaped_) {
            escaped_ = false;
        } else if (c == '\\') {
            escaped_ = true;
        } else if (c == '"') {
            inString_ = false;
        }
        return false;
    }
    if (c == '"') {
        inString_ = true;
        return false;
    }
    return true;
}

std::optional<std::string> JsonNestingProblem(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    JsonStringTracker strings;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!strings.Outside(c)) {
            continue;
        }
        if (c == '[' || c == '{') {
            if (++depth > limit) {
                return "arrays and objects nest deeper than " + std::to_string(limit) + " levels at byte " +
                       std::to_string(i + 1);
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

std::string DescribeJsonKind(const Json& json) {
    switch (json.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a number";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    default:
        return "a binary value";
    }
}

} // namespace engine::reflect
