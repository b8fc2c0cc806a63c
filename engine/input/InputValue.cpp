/*
 * Reads the tagged value in its held type and measures it, with no conversion between types: a
 * mismatch throws and names the owner. A value of type None passes every type check.
 */
#include "engine/input/InputValue.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Reading a float from "Move" that holds a 2D vector reports "cannot read a float from Move, which
// holds a Vector2".
[[noreturn]] void ThrowMismatch(std::string_view owner, InputValueType held, std::string_view wanted) {
    throw std::logic_error("cannot read a " + std::string(wanted) + " from " + std::string(owner) +
                           ", which holds a " + std::string(InputValueTypeName(held)));
}

} // namespace

float InputValue::magnitude() const {
    switch (type) {
    case InputValueType::None:
        return 0.0f;
    case InputValueType::Float:
        // The sign is dropped, so an axis at -0.8 counts as pushed by 0.8.
        return std::fabs(data.x);
    case InputValueType::Vector2:
        return std::sqrt(data.x * data.x + data.y * data.y);
    case InputValueType::Vector3:
        return data.magnitude();
    }
    return 0.0f;
}

// Only the three specializations here exist; As with another type compiles but fails to link.
template <> float InputValue::As<float>(std::string_view owner) const {
    if (type != InputValueType::None && type != InputValueType::Float) {
        ThrowMismatch(owner, type, "float");
    }
    return data.x;
}

template <> Vector2 InputValue::As<Vector2>(std::string_view owner) const {
    if (type != InputValueType::None && type != InputValueType::Vector2) {
        ThrowMismatch(owner, type, "Vector2");
    }
    return Vector2(data.x, data.y);
}

template <> Vector3 InputValue::As<Vector3>(std::string_view owner) const {
    if (type != InputValueType::None && type != InputValueType::Vector3) {
        ThrowMismatch(owner, type, "Vector3");
    }
    return data;
}

std::string_view InputValueTypeName(InputValueType type) {
    switch (type) {
    case InputValueType::None:
        return "nothing";
    case InputValueType::Float:
        return "float";
    case InputValueType::Vector2:
        return "Vector2";
    case InputValueType::Vector3:
        return "Vector3";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "?";
}

} // namespace engine
