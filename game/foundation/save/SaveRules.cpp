/*
 * Answers questions about a reflected value or its declared type by switching on the type's kind,
 * so callers need not know how each kind reaches its object. With a value at hand, an asset
 * reference is asked through dynamic_cast on the asset itself, while records and owned objects
 * have only untyped addresses and go through the entry SaveTypeTraits holds for their type. A
 * record type that registered nothing therefore counts as neither saveable nor default-checkable.
 * Nothing is stored here, but the answers depend on registrations made before the call.
 */
#include "game/foundation/save/SaveRules.h"

#include "game/foundation/save/SaveTypeTraits.h"
#include "game/foundation/save/TypeHelper.h"

#include <typeindex>

namespace Zentavo::SaveSystem::SaveRules {

using engine::reflect::AssetReferenceType;
using engine::reflect::ObjectType;
using engine::reflect::OptionalType;
using engine::reflect::OwnedPointerType;
using engine::reflect::TypeInfo;
using engine::reflect::TypeKind;

namespace {

// The lookup is by exact type id: a record derived from a registered type finds nothing until it
// registers itself.
const SaveTypeTraits::Entry* TraitsOfObject(const ObjectType& type) {
    return SaveTypeTraits::Find(type.TypeId());
}

} // namespace

bool ReportsDefault(const void* value, const TypeInfo& type) {
    switch (type.Kind()) {
    case TypeKind::AssetReference: {
        const engine::DataAsset* asset = static_cast<const AssetReferenceType&>(type).Get(value);
        // An empty reference yields a null asset, and dynamic_cast of null is null, so it does not
        // count as a default value; IsEmptyReference is the test for that.
        const auto* checkable = dynamic_cast<const IDefaultValueCheckForSave*>(asset);
        return checkable != nullptr && checkable->IsDefault();
    }
    case TypeKind::Object: {
        const SaveTypeTraits::Entry* entry = TraitsOfObject(static_cast<const ObjectType&>(type));
        // The flag is tested first because asDefaultCheck stays null in the entry of a type that
        // is only saveable. The function casts the untyped address back to the registered type, so
        // value must really point to such an object.
        return entry != nullptr && entry->isDefaultCheckable && entry->asDefaultCheck(value)->IsDefault();
    }
    case TypeKind::OwnedPointer: {
        const auto target = static_cast<const OwnedPointerType&>(type).Get(value);
        if (target.object == nullptr) {
            return false;
        }
        // Uses the type delivered together with the object, where IsDefaultCheckableType, having
        // no object, can only ask for PointeeType.
        const SaveTypeTraits::Entry* entry = TraitsOfObject(*target.type);
        return entry != nullptr && entry->isDefaultCheckable &&
               entry->asDefaultCheck(target.object)->IsDefault();
    }
    case TypeKind::Optional: {
        const auto& optional = static_cast<const OptionalType&>(type);
        const void* held = optional.Get(value);
        // Looks through the optional: one holding a record at its defaults gives true, an empty
        // one gives false.
        return held != nullptr && ReportsDefault(held, optional.ValueType());
    }
    default:
        return false;
    }
}

bool IsDefaultCheckableType(const TypeInfo& type) {
    const SaveTypeTraits::Entry* entry = nullptr;
    switch (type.Kind()) {
    case TypeKind::AssetReference:
        // There is no asset to cast here, so the target type must have registered its traits;
        // otherwise the answer is false even if its assets implement the interface.
        entry =
            SaveTypeTraits::Find(std::type_index(static_cast<const AssetReferenceType&>(type).TargetType()));
        break;
    case TypeKind::OwnedPointer:
        entry = TraitsOfObject(static_cast<const OwnedPointerType&>(type).PointeeType());
        break;
    case TypeKind::Object:
        entry = TraitsOfObject(static_cast<const ObjectType&>(type));
        break;
    // Optionals end here too and give false, although ReportsDefault looks inside them.
    default:
        break;
    }
    return entry != nullptr && entry->isDefaultCheckable;
}

bool IsEmptyReference(const void* value, const TypeInfo& type) {
    if (type.Kind() == TypeKind::AssetReference) {
        return static_cast<const AssetReferenceType&>(type).Get(value) == nullptr;
    }
    if (type.Kind() == TypeKind::OwnedPointer) {
        return static_cast<const OwnedPointerType&>(type).Get(value).object == nullptr;
    }
    return false;
}

bool IsSaveableType(const TypeInfo& type) {
    switch (type.Kind()) {
    case TypeKind::AssetReference:
        // Saved text cannot make data assets, so lists of them are only ever filled in place.
        return true;
    case TypeKind::Object: {
        const SaveTypeTraits::Entry* entry = TraitsOfObject(static_cast<const ObjectType&>(type));
        return entry != nullptr && entry->isSaveable;
    }
    case TypeKind::OwnedPointer: {
        const SaveTypeTraits::Entry* entry =
            TraitsOfObject(static_cast<const OwnedPointerType&>(type).PointeeType());
        return entry != nullptr && entry->isSaveable;
    }
    default:
        return false;
    }
}

// Two kinds of missing id stay distinct: nullptr means no saveable item, while a pointer to an
// empty optional means a saveable item without an id. The result points at what ID() refers to,
// for SaveableClass a member of the element, so it must not outlive the element.
const std::optional<std::string>* IdOf(const void* value, const TypeInfo& type) {
    switch (type.Kind()) {
    case TypeKind::AssetReference: {
        const engine::DataAsset* asset = static_cast<const AssetReferenceType&>(type).Get(value);
        const auto* saveable = dynamic_cast<const ISaveable*>(asset);
        return saveable == nullptr ? nullptr : &saveable->ID();
    }
    case TypeKind::Object: {
        const SaveTypeTraits::Entry* entry = TraitsOfObject(static_cast<const ObjectType&>(type));
        // The whole || test is the condition of the ?:, so asSaveable, null for types that are not
        // saveable, is called only when it is set.
        return entry == nullptr || !entry->isSaveable ? nullptr : &entry->asSaveable(value)->ID();
    }
    case TypeKind::OwnedPointer: {
        const auto target = static_cast<const OwnedPointerType&>(type).Get(value);
        if (target.object == nullptr) {
            return nullptr;
        }
        const SaveTypeTraits::Entry* entry = TraitsOfObject(*target.type);
        return entry == nullptr || !entry->isSaveable ? nullptr : &entry->asSaveable(target.object)->ID();
    }
    default:
        return nullptr;
    }
}

bool IsPrimitive(const TypeInfo& type) {
    if (Helper::TypeHelper::IsPrimitiveType(type)) {
        return true;
    }
    switch (type.Kind()) {
    case TypeKind::Enum:
        return true;
    case TypeKind::Optional:
        // Recurses into the held type, so an optional enumeration is primitive, and so is an
        // optional of that optional.
        return IsPrimitive(static_cast<const OptionalType&>(type).ValueType());
    default:
        return false;
    }
}

} // namespace Zentavo::SaveSystem::SaveRules
