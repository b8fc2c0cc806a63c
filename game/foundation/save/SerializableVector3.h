#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflect/Describer.h"

#include <string>

namespace Zentavo::Common {

// A position kept in saved data: three floats written under "x", "y" and "z", with zero components
// left out and an all-zero vector left out as a whole.
struct SerializableVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    SerializableVector3() = default;
    SerializableVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    SerializableVector3(const engine::Vector3& vector) : x(vector.x), y(vector.y), z(vector.z) {}
    operator engine::Vector3() const { return engine::Vector3{x, y, z}; }

    bool operator==(const SerializableVector3&) const = default;

    // "[x, y, z]".
    std::string ToString() const;

    static void Describe(engine::reflect::Describer<SerializableVector3>& d) {
        d.ValueLike();
        d.Field("x", "x", &SerializableVector3::x);
        d.Field("y", "y", &SerializableVector3::y);
        d.Field("z", "z", &SerializableVector3::z);
    }
};

} // namespace Zentavo::Common
