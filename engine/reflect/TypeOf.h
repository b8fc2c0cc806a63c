/*
 * Picks, at compile time, the description of each C++ type a member table can hold. TypeOf runs
 * through a chain of type tests and returns a static object, or hands a described type on to
 * ObjectTypeOf. IsPlainCopy uses similar tests to tell which values an assignment copies in full.
 * A new kind of member needs a branch in TypeOf, and one in IsPlainCopy if assignment is enough
 * for it.
 */
#pragma once

#include "engine/reflect/AssetReferenceType.h"
#include "engine/reflect/CustomType.h"
#include "engine/reflect/Describer.h"
#include "engine/reflect/ListType.h"
#include "engine/reflect/MapType.h"
#include "engine/reflect/OptionalType.h"
#include "engine/reflect/OwnedPointerType.h"
#include "engine/reflect/ScalarTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine::reflect {

namespace detail {

// The traits match bare types only: a const vector or a reference to one answers false.
template <class V> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};

template <class V> struct IsMap : std::false_type {};
// Comparator and allocator are left open, so a map with its own ordering still matches.
template <class K, class E, class C, class A> struct IsMap<std::map<K, E, C, A>> : std::true_type {};
template <class K, class E, class H, class Q, class A>
struct IsMap<std::unordered_map<K, E, H, Q, A>> : std::true_type {};

template <class V> struct IsOptional : std::false_type {};
template <class E> struct IsOptional<std::optional<E>> : std::true_type {};

template <class V> struct IsOwnedPointer : std::false_type {};
// Matches the default deleter only; a unique_ptr with a custom one is not recognised.
template <class E> struct IsOwnedPointer<std::unique_ptr<E>> : std::true_type {};
template <class E> struct IsOwnedPointer<std::shared_ptr<E>> : std::true_type {};

// Depends on V so that the static_assert in TypeOf fires only when its branch is instantiated, not
// for every type.
template <class V> constexpr bool AlwaysFalse = false;

} // namespace detail

template <class V> struct IsPlainCopy {
    static constexpr bool value = [] {
        if constexpr (HasValueCodec<V> || std::is_arithmetic_v<V> || std::is_enum_v<V> ||
                      std::is_pointer_v<V> || std::is_same_v<V, std::string>) {
            return true;
        } else if constexpr (detail::IsVector<V>::value || detail::IsOptional<V>::value) {
            // Containers follow their element: a vector of optional ints is plain, a vector of
            // unique_ptr is not.
            return IsPlainCopy<typename V::value_type>::value;
        } else if constexpr (detail::IsMap<V>::value) {
            // Keys are integers, enumerations or texts, plain in themselves, so only the mapped
            // type is tested.
            return IsPlainCopy<typename V::mapped_type>::value;
        } else {
            // Owned pointers end here too: assigning a shared_ptr would share the object where a
            // deep copy is due.
            return false;
        }
    }();
};

template <class V> const TypeInfo& TypeOf() {
    if constexpr (HasValueCodec<V>) {
        // The codec test comes first, so a codec wins over whatever else the type would match.
        static const CustomType<V> type(ReadableTypeName(typeid(V)));
        return type;
    } else if constexpr (std::is_same_v<V, bool>) {
        // Must stay ahead of the integral test, which is true for bool as well and would run into
        // the static_assert in IntegerType.
        static const BoolType type;
        return type;
    } else if constexpr (std::is_enum_v<V>) {
        static const TypedEnumType<V> type(ReadableTypeName(typeid(V)));
        return type;
    } else if constexpr (std::is_integral_v<V>) {
        static const IntegerType<V> type;
        return type;
    } else if constexpr (std::is_floating_point_v<V>) {
        static const FloatType<V> type;
        return type;
    } else if constexpr (std::is_same_v<V, std::string>) {
        static const StringType type;
        return type;
    } else if constexpr (detail::IsOptional<V>::value) {
        static const StandardOptionalType<V> type;
        return type;
    } else if constexpr (detail::IsVector<V>::value) {
        static const VectorType<V> type;
        return type;
    } else if constexpr (detail::IsMap<V>::value) {
        static const StandardMapType<V> type;
        return type;
    } else if constexpr (detail::IsOwnedPointer<V>::value) {
        static const StandardPointerType<V> type;
        return type;
    } else if constexpr (std::is_pointer_v<V>) {
        using Target = std::remove_pointer_t<V>;
        // Target must be a complete class here, or its base cannot be checked.
        static_assert(std::is_base_of_v<DataAsset, Target>,
                      "raw pointers in member tables are references to data assets");
        // Dropping const gives pointers to const and non-const assets the same description class,
        // though each V keeps its own static object.
        static const TypedAssetReferenceType<std::remove_const_t<Target>> type;
        return type;
    } else if constexpr (Described<V>) {
        return ObjectTypeOf<V>();
    } else {
        static_assert(detail::AlwaysFalse<V>,
                      "this type cannot be held by a member table: describe it or give it a "
                      "ValueCodec");
    }
}

} // namespace engine::reflect
