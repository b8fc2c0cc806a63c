#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Keyframe.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Reflect.h"

#include <vector>

// Member tables of the engine's math types, so content and saves can hold them: vectors as
// {"x":..,"y":..,"z":..}, quaternions with "w" as well, colours as {"r","g","b","a"}, and curves as
// {"keys":[{"time","value","inTangent","outTangent"}, ...]} (a bare array of keys is read too).
// Vectors and colours are value-like: at their default when every component is 0.

namespace engine::reflect {

template <> struct Description<Vector2> {
    static void Describe(Describer<Vector2>& d) {
        d.ValueLike();
        d.Field("x", "x", &Vector2::x);
        d.Field("y", "y", &Vector2::y);
    }
};

template <> struct Description<Vector3> {
    static void Describe(Describer<Vector3>& d) {
        d.ValueLike();
        d.Field("x", "x", &Vector3::x);
        d.Field("y", "y", &Vector3::y);
        d.Field("z", "z", &Vector3::z);
    }
};

template <> struct Description<Vector4> {
    static void Describe(Describer<Vector4>& d) {
        d.ValueLike();
        d.Field("x", "x", &Vector4::x);
        d.Field("y", "y", &Vector4::y);
        d.Field("z", "z", &Vector4::z);
        d.Field("w", "w", &Vector4::w);
    }
};

// A rotation reads what the document names over the identity, so {"y":0.7071,"w":0.7071} is a turn
// about y and a missing "w" keeps 1.
template <> struct Description<Quaternion> {
    static void Describe(Describer<Quaternion>& d) {
        d.ValueLike();
        d.Field("x", "x", &Quaternion::x);
        d.Field("y", "y", &Quaternion::y);
        d.Field("z", "z", &Quaternion::z);
        d.Field("w", "w", &Quaternion::w).Default(1.0f);
    }
};

template <> struct Description<Color> {
    static void Describe(Describer<Color>& d) {
        d.ValueLike();
        d.Field("r", "r", &Color::r);
        d.Field("g", "g", &Color::g);
        d.Field("b", "b", &Color::b);
        d.Field("a", "a", &Color::a);
    }
};

template <> struct Description<Keyframe> {
    static void Describe(Describer<Keyframe>& d) {
        d.ValueLike();
        d.Field("time", "time", &Keyframe::time);
        d.Field("value", "value", &Keyframe::value);
        d.Field("inTangent", "inTangent", &Keyframe::inTangent);
        d.Field("outTangent", "outTangent", &Keyframe::outTangent);
    }
};

template <> struct ValueCodec<AnimationCurve> {
    static Json ToJson(const AnimationCurve& curve) {
        Json json = Json::object();
        json["keys"] = TypeOf<std::vector<Keyframe>>().ToJson(&curve.keys(), {});
        return json;
    }
    static void ReadJson(const Json& json, AnimationCurve& curve, ReadContext& context) {
        if (!json.is_object()) {
            ReadKeys(json, curve, context);
            return;
        }
        const auto keys = json.find("keys");
        if (keys == json.end()) {
            context.Error("a curve needs \"keys\"");
            return;
        }
        const auto scope = context.Enter("keys");
        ReadKeys(*keys, curve, context);
    }
    static bool IsDefault(const AnimationCurve& curve) { return curve.length() == 0; }

private:
    // A curve with a bad key keeps its old keys rather than losing some of them.
    static void ReadKeys(const Json& json, AnimationCurve& curve, ReadContext& context) {
        std::vector<Keyframe> keys;
        const std::size_t errors = context.ErrorCount();
        TypeOf<std::vector<Keyframe>>().ReadJson(&keys, json, context);
        if (context.ErrorCount() == errors) {
            curve.SetKeys(std::move(keys));
        }
    }
};

} // namespace engine::reflect
