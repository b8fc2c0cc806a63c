#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::reflect {

// The JSON document type of member tables. Ordered, because saves and written content keep the order
// in which a type lists its members.
using Json = nlohmann::ordered_json;

// A float as JSON: the shortest text that reads back to the same float, held as the double of that
// text, so 0.1f is written "0.1" and not "0.10000000149011612". A value that is not finite is the
// text "NaN", "Infinity" or "-Infinity", as the common .NET serializer writes it by default, so it
// is never lost as null.
Json JsonFromFloat(float value);
Json JsonFromDouble(double value);
// The value of "NaN", "Infinity" or "-Infinity"; nullopt for any other text.
std::optional<double> NonFiniteFromText(std::string_view text);

// How deep arrays and objects may nest in a text read from outside (saves, content, the cloud
// copy): far beyond anything the game writes, and far below what would exhaust the stack of the
// code that walks a document.
inline constexpr std::size_t MaxJsonNesting = 256;

// Why a text nests arrays and objects deeper than the limit ("nested deeper than 256 levels at
// byte 1234"), or nullopt when it does not. Brackets inside strings do not count; the text need not
// be valid JSON, so this runs before the parser and keeps it from ever building too deep a document.
std::optional<std::string> JsonNestingProblem(std::string_view text, std::size_t limit = MaxJsonNesting);

// Follows a JSON text one character at a time and tells which characters stand outside strings, so a
// scan over the raw text never takes a bracket or a letter inside a string for structure.
class JsonStringTracker {
public:
    // True when c stands outside every string; the quotes that open and close a string are inside.
    bool Outside(char c);

private:
    bool inString_ = false;
    bool escaped_ = false;
};

// "a string", "an object", ...: the kind of a JSON value as messages name it.
std::string DescribeJsonKind(const Json& json);

} // namespace engine::reflect
