#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine::reflect {

// The JSON document type of member tables. Ordered, because saves and written content keep the order
// in which a type lists its members.
using Json = nlohmann::ordered_json;

// A float as JSON: the shortest text that reads back to the same float, held as the double of that
// text, so 0.1f is written "0.1" and not "0.10000000149011612".
Json JsonFromFloat(float value);

// "a string", "an object", ...: the kind of a JSON value as messages name it.
std::string DescribeJsonKind(const Json& json);

} // namespace engine::reflect
