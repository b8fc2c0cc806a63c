#pragma once

#include "engine/reflect/TypeOf.h"

// Reflection-lite: member tables for the types the game loads from content and keeps in saves.
//
// A type lists its members once, in a static Describe(Describer<T>&) (or in a specialisation of
// Description<T> for types it cannot change). Each member has the name designers use in content
// files, a short save key (empty when it is never saved), a declared default when its starting value
// is not its type's default, flags (always-include, replace-on-read, content-only, discriminator)
// and, when the type's own JSON form does not fit, a converter. From that one list:
//   - the content loader reads assets from content files (engine/assets);
//   - the game's save format walks the same table with its own rules: ObjectType gives the members in
//     order, and each MemberInfo gives its value's TypeInfo, its JSON, whether it sits at its default,
//     and reads it back from JSON;
//   - a generic writer and reader (ToJson / ReadJson below) serve tests, tools and simple documents.
//
// Member types: bool, int, std::int64_t, float, double, std::string, enumerations (as integers, with
// names if EnumNames lists them), described types (nested by value), std::vector, std::map and
// std::unordered_map keyed by an integer, an enumeration or a text, std::optional, std::unique_ptr and
// std::shared_ptr of described types (polymorphic through PolymorphicRegistry), raw pointers to data
// assets (references by name), and any type with a ValueCodec.
//
// Tables are built once per type on first use and never change; they are not locked, so build and
// use them from the main thread. Readers report problems to the ReadContext and keep going; nothing
// throws for bad data unless the context's reporter does.

namespace engine::reflect {

template <class T> Json ToJson(const T& value, const WriteOptions& options = {}) {
    return TypeOf<T>().ToJson(&value, options);
}

template <class T> void ReadJson(T& value, const Json& json, ReadContext& context) {
    TypeOf<T>().ReadJson(&value, json, context);
}

// Copies every described member of source into destination, deep for owned objects.
template <class T> void CopyMembers(T& destination, const T& source) {
    ObjectTypeOf<T>().CopyMembers(&destination, &source);
}

} // namespace engine::reflect
