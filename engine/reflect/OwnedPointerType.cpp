/*
 * Writes, reads and copies the object behind an owning pointer as its concrete type. Reading picks
 * that type with ConcreteTypeFor, has Create put a new object in the pointer, then hands the same
 * JSON to the new object's table. Copying takes the type from the source object instead and also
 * makes a new object, so the two pointers do not end up sharing one.
 */
#include "engine/reflect/OwnedPointerType.h"

#include "engine/reflect/ScalarTypes.h"

#include <cstdint>
#include <limits>

namespace engine::reflect {

const ObjectType* OwnedPointerType::ConcreteTypeFor(const Json& json, ReadContext& context) const {
    const PolymorphicFamily* family = Family();
    if (family == nullptr) {
        if (PointeeType().IsAbstract()) {
            context.Error(PointeeType().Name() + " is abstract and has no registered concrete types");
            return nullptr;
        }
        return &PointeeType();
    }
    const MemberInfo* discriminator = PointeeType().Discriminator();
    // With 0 as the start, a family without a discriminator, or a document without its key, still
    // goes through FindKind, which fails unless a type is registered under 0.
    std::int64_t kind = 0;
    if (discriminator != nullptr) {
        const std::string_view key = discriminator->Key(context.Keys());
        const auto found = key.empty() ? json.end() : json.find(key);
        if (found != json.end()) {
            const auto scope = context.Enter(key);
            const TypeInfo& type = discriminator->Type();
            std::optional<std::int64_t> read;
            // An enum's name becomes its number here; any other value, a numeric enum included,
            // must read as an integer.
            if (found->is_string() && type.Kind() == TypeKind::Enum) {
                read = static_cast<const EnumType&>(type).ValueOf(found->get_ref<const std::string&>());
                if (!read) {
                    context.Error("\"" + found->get<std::string>() + "\" is not a value of " + type.Name());
                    return nullptr;
                }
            } else {
                read = ReadInteger(*found, std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max(), context);
                if (!read) {
                    return nullptr;
                }
            }
            kind = *read;
        }
    }
    const PolymorphicFamily::Entry* entry = family->FindKind(kind);
    if (entry == nullptr) {
        context.Error("key not found: " + PointeeType().Name() + " has no type of kind " +
                      std::to_string(kind));
        return nullptr;
    }
    return &entry->type();
}

Json OwnedPointerType::ToJson(const void* value, const WriteOptions& options) const {
    const Target target = Get(value);
    return target.object == nullptr ? Json(nullptr) : target.type->ToJson(target.object, options);
}

void OwnedPointerType::ReadJson(void* value, const Json& json, ReadContext& context) const {
    if (json.is_null()) {
        Reset(value);
        return;
    }
    if (!json.is_object()) {
        context.Error("expected an object or null, found " + DescribeJsonKind(json));
        return;
    }
    // The type is settled before Create replaces the held object, so an unknown kind leaves the
    // old object in place; errors in the members come too late for that and leave the new one.
    const ObjectType* concrete = ConcreteTypeFor(json, context);
    if (concrete == nullptr) {
        return;
    }
    const Target made = Create(value, *concrete);
    if (made.object == nullptr) {
        context.Error("cannot make a " + concrete->Name() + " for a " + Name());
        return;
    }
    made.type->ReadJson(made.object, json, context);
}

void OwnedPointerType::Copy(void* destination, const void* source) const {
    const Target from = Get(source);
    if (from.object == nullptr) {
        Reset(destination);
        return;
    }
    const Target to = Create(destination, *from.type);
    // Copy has no ReadContext to report to, so a failed Create throws.
    if (to.object == nullptr) {
        throw std::logic_error("cannot copy a " + from.type->Name() + " behind a " + Name());
    }
    to.type->Copy(to.object, from.object);
}

} // namespace engine::reflect
