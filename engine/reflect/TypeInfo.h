#pragma once

#include "engine/reflect/Json.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine::reflect {

class ReadContext;
class ObjectType;

// What a value is, so a walker knows which TypeInfo subclass it holds: Object is an ObjectType,
// List a ListType, Map a MapType, Optional an OptionalType, OwnedPointer an OwnedPointerType,
// AssetReference an AssetReferenceType, Enum an EnumType. The scalar kinds and Custom need no cast.
enum class TypeKind {
    Bool,
    Int,
    Int64,
    Float,
    Double,
    String,
    Enum,
    Optional,
    Object,
    List,
    Map,
    OwnedPointer,
    AssetReference,
    Custom
};

// Which name a member goes by in a document: the designers' name in content files, or the short key
// of saves. A member without a name for the chosen side is not part of that document.
enum class KeyMode { Content, Save };

// How the generic writer turns a value into JSON.
struct WriteOptions {
    KeyMode keys = KeyMode::Content;
    // Leave out members that sit at their default, except those marked always-include.
    bool skipDefaults = false;
};

// The run-time description of one C++ type that member tables can hold. Every operation takes the
// address of a value of exactly that type; the caller guarantees it.
class TypeInfo {
public:
    TypeInfo(TypeKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
    virtual ~TypeInfo() = default;
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    TypeKind Kind() const { return kind_; }
    // A readable name for messages: "int", "list of float", "Zentavo::Common::BoolVariable".
    const std::string& Name() const { return name_; }

    // True when the value equals its type's default: 0, false, empty text, none, a null pointer, an
    // enumeration at 0, a value-like object whose members all sit at their defaults. A list or a map
    // is never at its default: even an empty one says "no items".
    virtual bool IsDefault(const void* value) const = 0;
    virtual Json ToJson(const void* value, const WriteOptions& options) const = 0;
    // Reads json into the value. A value of the wrong kind is reported to the context and leaves the
    // value as it was; objects are filled in place, lists and maps take exactly what the text holds.
    virtual void ReadJson(void* value, const Json& json, ReadContext& context) const = 0;
    // A deep copy: owned objects are copied, asset references are shared.
    virtual void Copy(void* destination, const void* source) const = 0;

private:
    TypeKind kind_;
    std::string name_;
};

// The C++ name of a type as people write it ("Zentavo::Common::BoolVariable").
std::string ReadableTypeName(const std::type_info& type);

// True when a plain assignment of V is the same as its member-table copy: scalars, texts, asset
// references and containers of those. Described objects copy member by member and owned objects deeply.
template <class V> struct IsPlainCopy;

// The description of V, made once per process on first use (see TypeOf.h).
template <class V> const TypeInfo& TypeOf();
// The member table of a described type T (see Describer.h).
template <class T> const ObjectType& ObjectTypeOf();

} // namespace engine::reflect
