#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace engine {

enum class InputValueType { None, Float, Vector2, Vector3 };

// The value of a control or an action: a float, a 2D or a 3D vector, or nothing yet.
// Reading it as another type than it holds is a programming error and throws, except that
// "nothing" reads as zero of any type, so an idle action reads 0.
struct InputValue {
    InputValueType type = InputValueType::None;
    Vector3 data;

    static InputValue FromFloat(float value) { return {InputValueType::Float, Vector3(value, 0.0f, 0.0f)}; }
    static InputValue FromVector2(Vector2 value) { return {InputValueType::Vector2, Vector3(value)}; }
    static InputValue FromVector3(Vector3 value) { return {InputValueType::Vector3, value}; }

    // How far the control is pushed: |x| for floats, the length for vectors.
    float magnitude() const;
    bool IsDefault() const { return data.x == 0.0f && data.y == 0.0f && data.z == 0.0f; }

    // Throws std::logic_error naming owner when the held type does not fit T.
    template <class T> T As(std::string_view owner) const;

    // Exact comparison: a change of the last bit is still a change the actions must hear.
    bool SameAs(const InputValue& other) const {
        return type == other.type && data.x == other.data.x && data.y == other.data.y &&
               data.z == other.data.z;
    }
};

template <> float InputValue::As<float>(std::string_view owner) const;
template <> Vector2 InputValue::As<Vector2>(std::string_view owner) const;
template <> Vector3 InputValue::As<Vector3>(std::string_view owner) const;

std::string_view InputValueTypeName(InputValueType type);

} // namespace engine
