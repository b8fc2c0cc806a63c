/*
 * Turns objects in memory into a JSON document by walking their member tables, leaving out what is
 * at its default. WriteObject picks the members and passes their values to WriteValue, which
 * dispatches on the type's kind and comes back to WriteObject, WriteList or WriteMap for nested
 * ones. Defaults are dropped by these callers before WriteValue is reached, since it must return
 * something for whatever it is given. A failure is thrown as SaveFormatError and gains one path
 * step at each level on its way out. The writer holds no state of its own.
 */
#include "game/foundation/save/CompactJsonWriter.h"

#include "game/foundation/save/AssetView.h"
#include "game/foundation/save/ISaveableArrayIDCheckerConverter.h"
#include "game/foundation/save/SaveFormatError.h"
#include "game/foundation/save/SaveRules.h"

#include <string>

namespace Zentavo::SaveSystem {

using engine::reflect::AssetReferenceType;
using engine::reflect::ListType;
using engine::reflect::MapType;
using engine::reflect::MemberFlags;
using engine::reflect::MemberInfo;
using engine::reflect::ObjectType;
using engine::reflect::OptionalType;
using engine::reflect::OwnedPointerType;
using engine::reflect::TypeInfo;
using engine::reflect::TypeKind;
using Json = CompactJsonWriter::Json;

namespace {

// Handed to each ToJson call made here, so that values which write themselves use save keys as
// well.
const engine::reflect::WriteOptions SaveKeys{engine::reflect::KeyMode::Save, true};

// Saves never repeat a key inside one object (member tables and maps guarantee it), so properties
// are appended without the ordered map's search for an existing key.
void Append(Json& object, const std::string& key, Json value) {
    // The target must already be an object, as Json::object() makes it; get_ref throws on a null
    // value.
    object.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
}

// Rethrows a failed write with the place it happened in front, innermost last.
[[noreturn]] void Rethrow(const SaveFormatError& error, const std::string& where) {
    // An empty entry at index 2 of a member saved as "items" starts as "2: item not found..." and
    // leaves WriteObject as "items/2: item not found...".
    throw SaveFormatError(where + "/" + error.what());
}

} // namespace

Json CompactJsonWriter::WriteObject(const void* object, const ObjectType& type) const {
    Json json = Json::object();
    for (const MemberInfo* member : type) {
        if (!member->IsSaved()) {
            continue;
        }
        // The flag overrides both tests for a default below, the declared one and the object's own
        // IsDefault.
        const bool always = member->Has(MemberFlags::AlwaysInclude);
        try {
            // A member with a converter is tested against its declared default only;
            // ReportsDefault is not asked, and the converter produces the whole value.
            if (member->HasConverter()) {
                if (always || !member->IsAtDefault(object)) {
                    Append(json, member->SaveKey(), member->ToJson(object, SaveKeys));
                }
                continue;
            }
            const TypeInfo& valueType = member->Type();
            // The visit stays inside the try so that a failure anywhere below the member gets its
            // save key in front.
            member->Visit(object, [&](const void* value) {
                if (!always && (member->IsAtDefault(object) || SaveRules::ReportsDefault(value, valueType))) {
                    return;
                }
                Append(json, member->SaveKey(), WriteValue(value, valueType));
            });
        } catch (const SaveFormatError& error) {
            Rethrow(error, member->SaveKey());
        }
    }
    return json;
}

// Does not test for defaults: an object whose members are all left out comes back as an empty
// object. Empty optionals, references and pointers become null.
Json CompactJsonWriter::WriteValue(const void* value, const TypeInfo& type) const {
    switch (type.Kind()) {
    case TypeKind::Optional: {
        const auto& optional = static_cast<const OptionalType&>(type);
        const void* held = optional.Get(value);
        return held == nullptr ? Json(nullptr) : WriteValue(held, optional.ValueType());
    }
    case TypeKind::Object:
        return WriteObject(value, static_cast<const ObjectType&>(type));
    case TypeKind::AssetReference: {
        const engine::DataAsset* asset = static_cast<const AssetReferenceType&>(type).Get(value);
        return asset == nullptr ? Json(nullptr) : WriteAsset(*asset);
    }
    case TypeKind::List:
        return WriteList(value, static_cast<const ListType&>(type));
    case TypeKind::Map:
        return WriteMap(value, static_cast<const MapType&>(type));
    case TypeKind::OwnedPointer: {
        // The table is that of the object held, not of the pointer's declared type, so the members
        // of the concrete type are written too.
        const auto target = static_cast<const OwnedPointerType&>(type).Get(value);
        return target.object == nullptr ? Json(nullptr) : WriteObject(target.object, *target.type);
    }
    default:
        return type.ToJson(value, SaveKeys);
    }
}

Json CompactJsonWriter::WriteAsset(const engine::DataAsset& asset) const {
    const AssetView view = ViewOfAsset(asset);
    if (!view) {
        throw SaveFormatError("asset \"" + asset.name + "\" has no registered type to be written by");
    }
    return WriteObject(view.address, *view.type);
}

Json CompactJsonWriter::WriteList(const void* list, const ListType& type) const {
    Json json = Json::array();
    const TypeInfo& elementType = type.ElementType();
    const bool savedItems = SaveRules::IsDefaultCheckableType(elementType);
    // The ids are checked over the whole list before the first element is written.
    if (ISaveableArrayIDCheckerConverter::Takes(type)) {
        ISaveableArrayIDCheckerConverter::CheckIds(list, type, {});
    }
    const std::size_t size = type.Size(list);
    for (std::size_t i = 0; i < size; ++i) {
        const void* element = type.Element(list, i);
        // Tested before ReportsDefault, which looks at the item itself. In a list of other things
        // an empty entry becomes null, so the elements after it keep their places.
        if (SaveRules::IsEmptyReference(element, elementType)) {
            if (savedItems) {
                // Thrown outside the try below, so the index is put in by hand and appears once.
                throw SaveFormatError(std::to_string(i) + ": item not found in a list of saved items");
            }
            json.push_back(nullptr);
            continue;
        }
        // Skipped items make the array shorter than the list. Errors still name the place in the
        // list: if item 0 is skipped and item 1 fails, the path says 1.
        if (SaveRules::ReportsDefault(element, elementType)) {
            continue;
        }
        try {
            json.push_back(WriteValue(element, elementType));
        } catch (const SaveFormatError& error) {
            Rethrow(error, std::to_string(i));
        }
    }
    return json;
}

Json CompactJsonWriter::WriteMap(const void* map, const MapType& type) const {
    Json json = Json::object();
    const TypeInfo& valueType = type.ValueType();
    const bool savedItems = SaveRules::IsDefaultCheckableType(valueType);
    type.ForEach(map, [&](const void* key, const void* value) {
        const std::string keyText = type.KeyText(key);
        // The same order as in WriteList: empty values first, then defaults. The key is written
        // into the message here because this throw does not pass through the catch below.
        if (SaveRules::IsEmptyReference(value, valueType)) {
            if (savedItems) {
                throw SaveFormatError(keyText + ": empty value in a map of saved items");
            }
            Append(json, keyText, Json(nullptr));
            return;
        }
        if (SaveRules::ReportsDefault(value, valueType)) {
            return;
        }
        try {
            Append(json, keyText, WriteValue(value, valueType));
        } catch (const SaveFormatError& error) {
            Rethrow(error, keyText);
        }
    });
    return json;
}

} // namespace Zentavo::SaveSystem
