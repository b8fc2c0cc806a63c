#pragma once

#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeInfo.h"

#include <concepts>
#include <string>
#include <utility>

namespace engine::reflect {

// A type with a JSON form of its own (a date as text, a curve as a list of keys), given by
// specialising this template:
//
//     template <> struct engine::reflect::ValueCodec<DateTime> {
//         static Json ToJson(const DateTime& value);
//         static void ReadJson(const Json& json, DateTime& value, ReadContext& context);
//         static bool IsDefault(const DateTime& value); // optional
//     };
//
// ReadJson reports a value it cannot take to the context and leaves the value as it was.
template <class V> struct ValueCodec {};

template <class V>
concept HasValueCodec = requires(const V& value, V& target, const Json& json, ReadContext& context) {
    { ValueCodec<V>::ToJson(value) } -> std::convertible_to<Json>;
    ValueCodec<V>::ReadJson(json, target, context);
};

template <class V> class CustomType final : public TypeInfo {
public:
    explicit CustomType(std::string name) : TypeInfo(TypeKind::Custom, std::move(name)) {}

    bool IsDefault(const void* value) const override {
        const V& v = *static_cast<const V*>(value);
        if constexpr (requires { ValueCodec<V>::IsDefault(v); }) {
            return ValueCodec<V>::IsDefault(v);
        } else if constexpr (std::equality_comparable<V> && std::is_default_constructible_v<V>) {
            return v == V{};
        } else {
            return false;
        }
    }
    Json ToJson(const void* value, const WriteOptions&) const override {
        return ValueCodec<V>::ToJson(*static_cast<const V*>(value));
    }
    void ReadJson(void* value, const Json& json, ReadContext& context) const override {
        ValueCodec<V>::ReadJson(json, *static_cast<V*>(value), context);
    }
    void Copy(void* destination, const void* source) const override {
        *static_cast<V*>(destination) = *static_cast<const V*>(source);
    }
};

} // namespace engine::reflect
