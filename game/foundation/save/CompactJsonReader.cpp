/*
 * Fills objects in memory from an already parsed JSON document, using the reflection tables to
 * find where each saved value goes. ReadObject matches keys to members and passes each match to
 * ReadMember, which reads scalars through the member itself and sends structured values to
 * ReadValue; that one dispatches on the type's kind and recurses. The reader's one piece of state
 * is the ReadContext, which gathers errors, warnings, kept elements and the current path. Bad
 * values do not stop the walk: a method reports and returns, and some callers compare the error
 * count before and after a nested read to learn whether it went wrong.
 */
#include "game/foundation/save/CompactJsonReader.h"

#include "game/foundation/save/AssetView.h"
#include "game/foundation/save/SaveRules.h"
#include "game/foundation/save/SaveTypeTraits.h"

#include <limits>
#include <string_view>
#include <unordered_map>

namespace Zentavo::SaveSystem {

using engine::reflect::AssetReferenceType;
using engine::reflect::DescribeJsonKind;
using engine::reflect::EnumType;
using engine::reflect::ListType;
using engine::reflect::MapType;
using engine::reflect::MemberFlags;
using engine::reflect::MemberInfo;
using engine::reflect::ObjectType;
using engine::reflect::OptionalType;
using engine::reflect::OwnedPointerType;
using engine::reflect::TypeInfo;
using engine::reflect::TypeKind;
using Json = CompactJsonReader::Json;

namespace {

// Below this many items a walk from the front is quicker than building an index.
constexpr std::size_t IndexedListSize = 16;

// A saved element's "id" as text: absent or null is no id; a number counts by its text.
std::optional<std::string> SavedId(const Json& element) {
    // The number 7 and the text "7" both give the id 7. Strings take their own branch because dump
    // would put quotes around them and no item's id would match.
    const auto found = element.find("id");
    if (found == element.end() || found->is_null()) {
        return std::nullopt;
    }
    if (found->is_string()) {
        return found->get<std::string>();
    }
    return found->dump();
}

// Text in quotes for messages, built by appending (GCC 12 warns wrongly on "\"" + text).
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted.append(text);
    quoted += '"';
    return quoted;
}

// A value from a text quoted in a message, cut to a length a log line can hold.
std::string Cut(std::string_view text) {
    // The limit counts bytes: a text of 200 passes whole, one of 201 becomes its first 200 and
    // three dots.
    constexpr std::size_t longest = 200;
    if (text.size() <= longest) {
        return std::string(text);
    }
    return std::string(text.substr(0, longest)) + "...";
}

// Gives a member marked to be replaced on reading a fresh, empty value.
void ClearForReplace(void* value, const TypeInfo& type) {
    // Needed because ReadList appends to what the list holds and ReadMap leaves entries the text
    // does not name. Kinds without a case here, objects among them, are left as they are.
    switch (type.Kind()) {
    case TypeKind::List:
        static_cast<const ListType&>(type).Resize(value, 0);
        break;
    case TypeKind::Map:
        static_cast<const MapType&>(type).Clear(value);
        break;
    case TypeKind::Optional:
        static_cast<const OptionalType&>(type).Reset(value);
        break;
    case TypeKind::OwnedPointer:
        static_cast<const OwnedPointerType&>(type).Reset(value);
        break;
    default:
        break;
    }
}

} // namespace

// The walk follows the keys of the text, not the member table, which is why a member the text
// leaves out is never touched. Members are filled in the order the text gives them.
void CompactJsonReader::ReadObject(void* object, const ObjectType& type, const Json& json) {
    if (!json.is_object()) {
        context.Error("expected an object, found " + DescribeJsonKind(json));
        return;
    }
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        const MemberInfo* member = type.FindBySaveKey(entry.key());
        if (member == nullptr || !member->IsSaved()) {
            continue;
        }
        // The scope has to be a named local: it keeps the key on the context's path until the
        // iteration ends, so whatever is reported further down carries the full path.
        const auto scope = context.Enter(entry.key());
        ReadMember(object, *member, entry.value());
    }
    // Ranges are checked after the loop so that the check sees the object with all its saved
    // members in. It runs for an empty object too, but not when the value was no object at all.
    SaveTypeTraits::CheckRanges(object, type.TypeId(), context);
}

// The address and the member table both come from the view and belong together; the table must not
// be applied to another pointer to the same asset.
void CompactJsonReader::ReadAsset(engine::DataAsset& asset, const Json& json) {
    const AssetView view = ViewOfAsset(asset);
    if (!view) {
        context.Error("asset " + Quoted(asset.name) + " has no registered type to be read by");
        return;
    }
    ReadObject(view.address, *view.type, json);
}

// A converter takes precedence over every rule below it. Scalars go through the member's own
// ReadJson, which needs no address here, while structured values need one so that ReadValue can
// work on the storage directly.
void CompactJsonReader::ReadMember(void* object, const MemberInfo& member, const Json& json) {
    if (member.HasConverter()) {
        member.ReadJson(object, json, context);
        return;
    }
    const TypeInfo& type = member.Type();
    switch (type.Kind()) {
    case TypeKind::Enum:
        // A refused number or name has already been reported by IsAcceptedEnum, so the member is
        // simply left with its value.
        if (IsAcceptedEnum(type, json)) {
            member.ReadJson(object, json, context);
        }
        return;
    case TypeKind::String:
        // A saved null stands for an empty text and is no error. If the member gives no address,
        // the null is passed over.
        if (json.is_null()) {
            if (void* text = member.Address(object)) {
                static_cast<std::string*>(text)->clear();
            }
            return;
        }
        member.ReadJson(object, json, context);
        return;
    case TypeKind::Bool:
    case TypeKind::Int:
    case TypeKind::Int64:
    case TypeKind::Float:
    case TypeKind::Double:
    case TypeKind::Custom:
        member.ReadJson(object, json, context);
        return;
    default:
        break;
    }
    void* value = member.Address(object);
    // Without an address the member reads itself, so the list, map and pointer rules of this class
    // do not apply to it.
    if (value == nullptr) {
        member.ReadJson(object, json, context);
        return;
    }
    // Clearing must come before the read: a plain list that holds two elements and gets three
    // saved ones would otherwise end with five. It happens before the kind of the saved value is
    // looked at.
    if (member.Has(MemberFlags::ReplaceOnRead)) {
        ClearForReplace(value, type);
    }
    ReadValue(value, type, json);
}

// The pointer must lead to a live value of exactly the given type, since each case casts on the
// strength of Kind alone. Nested values come back through here, so the same rules hold at any
// depth.
void CompactJsonReader::ReadValue(void* value, const TypeInfo& type, const Json& json) {
    switch (type.Kind()) {
    case TypeKind::Enum:
        if (IsAcceptedEnum(type, json)) {
            type.ReadJson(value, json, context);
        }
        return;
    case TypeKind::String:
        if (json.is_null()) {
            static_cast<std::string*>(value)->clear();
            return;
        }
        type.ReadJson(value, json, context);
        return;
    case TypeKind::Optional: {
        const auto& optional = static_cast<const OptionalType&>(type);
        if (json.is_null()) {
            optional.Reset(value);
            return;
        }
        // An optional that was empty goes back to empty if reading its value reported an error, so
        // a half-read value does not appear where there was none. One that was already present
        // stays present with whatever could be read.
        const bool wasPresent = optional.Get(value) != nullptr;
        const std::size_t errors = context.ErrorCount();
        ReadValue(optional.Emplace(value), optional.ValueType(), json);
        if (!wasPresent && context.ErrorCount() > errors) {
            optional.Reset(value);
        }
        return;
    }
    case TypeKind::Object:
        ReadObject(value, static_cast<const ObjectType&>(type), json);
        return;
    case TypeKind::AssetReference: {
        engine::DataAsset* asset = static_cast<const AssetReferenceType&>(type).Get(value);
        // A saved null neither clears the reference nor touches the asset. It is tested before the
        // empty reference, so null for an empty reference gives no warning.
        if (json.is_null()) {
            return;
        }
        if (asset == nullptr) {
            context.Warning("no " + type.Name() + " to read the saved values into");
            return;
        }
        ReadAsset(*asset, json);
        return;
    }
    case TypeKind::List:
        ReadList(value, static_cast<const ListType&>(type), json);
        return;
    case TypeKind::Map:
        ReadMap(value, static_cast<const MapType&>(type), json);
        return;
    case TypeKind::OwnedPointer:
        // Passing false has the object made anew even if the pointer already holds one.
        ReadPointer(value, static_cast<const OwnedPointerType&>(type), json, false);
        return;
    default:
        type.ReadJson(value, json, context);
        return;
    }
}

// Differs from ReadValue just for owned pointers: there the object already held is filled instead
// of replaced, so the members the text leaves out survive.
void CompactJsonReader::FillInPlace(void* value, const TypeInfo& type, const Json& json) {
    if (type.Kind() == TypeKind::OwnedPointer) {
        ReadPointer(value, static_cast<const OwnedPointerType&>(type), json, true);
    } else {
        ReadValue(value, type, json);
    }
}

void CompactJsonReader::ReadList(void* list, const ListType& type, const Json& json) {
    if (!json.is_array()) {
        context.Error("expected an array, found " + DescribeJsonKind(json));
        return;
    }
    const TypeInfo& elementType = type.ElementType();
    if (SaveRules::IsSaveableType(elementType)) {
        ReadSavedItems(list, type, json);
        return;
    }
    // An element that cannot be read in full keeps its place and what could be read, so the ones
    // after it never move up into its slot. Only an object that could not be made at all (a kind
    // this version does not know) is left out, as no code expects an empty element; its text is
    // kept for the next save.
    const bool owned = elementType.Kind() == TypeKind::OwnedPointer;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto scope = context.Enter(i);
        // Errors are counted from here, so those of earlier elements do not count against this
        // one.
        const std::size_t errors = context.ErrorCount();
        void* element = type.Append(list);
        ReadValue(element, elementType, json[i]);
        // Resizing by one removes the right element because it was appended last. With the second
        // of three saved objects of an unknown kind, the list gains two elements, while the path
        // still names index 1 of the text. KeepUnread has to be called while that scope is open. A
        // saved null stays as an empty element.
        if (owned && context.ErrorCount() > errors && !json[i].is_null() &&
            static_cast<const OwnedPointerType&>(elementType).Get(element).object == nullptr) {
            context.KeepUnread(json[i]);
            type.Resize(list, type.Size(list) - 1);
        }
    }
}

// The list is neither grown nor shrunk here, so the size taken once and the indices found stay
// valid for the whole read.
void CompactJsonReader::ReadSavedItems(void* list, const ListType& type, const Json& json) {
    const TypeInfo& elementType = type.ElementType();
    const std::size_t size = type.Size(list);
    // Stands for no match; it is the largest size_t, which no index below size can equal.
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

    // First item of each id, and of no id, as a walk from the front would find them.
    std::unordered_map<std::string_view, std::size_t> byId;
    std::size_t firstWithoutId = none;
    const bool indexed = size >= IndexedListSize;
    if (indexed) {
        byId.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            const std::optional<std::string>* id = SaveRules::IdOf(type.Element(list, i), elementType);
            if (id == nullptr) {
                continue;
            }
            if (id->has_value()) {
                // try_emplace leaves an existing entry alone, so with the same id at 2 and 5 the
                // index gives 2, just as the walk from the front does. Plain assignment would give
                // 5 and make the result depend on the list's length.
                byId.try_emplace(**id, i);
            } else if (firstWithoutId == none) {
                firstWithoutId = i;
            }
        }
    }
    // Both branches must give the same answer. Two empty optionals compare equal, so an element
    // without an id finds the first item without one. Items for which IdOf returns null are passed
    // over in both.
    const auto find = [&](const std::optional<std::string>& wanted) -> std::size_t {
        if (indexed) {
            if (!wanted) {
                return firstWithoutId;
            }
            const auto found = byId.find(*wanted);
            return found == byId.end() ? none : found->second;
        }
        for (std::size_t i = 0; i < size; ++i) {
            const std::optional<std::string>* id = SaveRules::IdOf(type.Element(list, i), elementType);
            if (id != nullptr && *id == wanted) {
                return i;
            }
        }
        return none;
    };

    for (std::size_t k = 0; k < json.size(); ++k) {
        const auto scope = context.Enter(k);
        const Json& element = json[k];
        if (!element.is_object()) {
            context.Error("expected a saved item, found " + DescribeJsonKind(element));
            context.KeepUnread(element);
            continue;
        }
        const std::optional<std::string> id = SavedId(element);
        const std::size_t index = find(id);
        // Two saved elements with the same id fill the same item, the later over the earlier. An
        // element without an id that finds no item is dropped without a report, as it has nothing
        // to be matched by later.
        if (index != none) {
            FillInPlace(type.Element(list, index), elementType, element);
        } else if (id) {
            // An item of another version of the content, or one whose id was damaged: its progress
            // stays in the text the next save writes.
            context.Warning("no item has the id " + Quoted(Cut(*id)) +
                            "; its saved values are kept as they are");
            context.KeepUnread(element);
        }
    }
}

void CompactJsonReader::ReadMap(void* map, const MapType& type, const Json& json) {
    if (!json.is_object()) {
        context.Error("expected an object, found " + DescribeJsonKind(json));
        return;
    }
    const TypeInfo& keyType = type.KeyType();
    const TypeInfo& valueType = type.ValueType();
    const bool enumKeys = keyType.Kind() == TypeKind::Enum;
    // Decides for the whole map between filling the entries it has and setting entries from the
    // text.
    const bool fillExisting = enumKeys && !SaveRules::IsPrimitive(valueType);
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        const std::string& key = entry.key();
        const auto scope = context.Enter(key);
        if (fillExisting) {
            // The last argument asks Find not to add the key, so the value can be null for a valid
            // key the map lacks; such an entry is skipped without a report.
            const MapType::Lookup found = type.Find(map, key, false);
            if (!found.keyValid) {
                // A number the enumeration lacks is an entry of a later version: drop it quietly.
                if (!engine::reflect::ParseInteger(key)) {
                    context.Error(Quoted(key) + " is not a value of " + keyType.Name());
                }
                continue;
            }
            if (found.value != nullptr) {
                FillInPlace(found.value, valueType, entry.value());
            }
            continue;
        }
        if (enumKeys) {
            // The key is checked before Find is asked to add it; afterwards the map would already
            // hold an entry for a number its enumeration does not have.
            const auto number = static_cast<const EnumType&>(keyType).Parse(key);
            if (!number || !SaveTypeTraits::IsKnownEnumValue(keyType, *number)) {
                context.Error(Quoted(key) + " is not a value of " + keyType.Name() +
                              "; the entry is ignored");
                continue;
            }
        }
        const MapType::Lookup found = type.Find(map, key, true);
        if (!found.keyValid) {
            context.Error(Quoted(key) + " is not a key of type " + keyType.Name());
            continue;
        }
        ReadValue(found.value, valueType, entry.value());
    }
}

void CompactJsonReader::ReadPointer(void* pointer, const OwnedPointerType& type, const Json& json,
                                    bool fillExisting) {
    // Null empties the pointer even when filling in place. The other wrong kinds are reported and
    // leave the pointer as it was.
    if (json.is_null()) {
        type.Reset(pointer);
        return;
    }
    if (json.is_array()) {
        context.Error("Impossible to read JSON array to fill type: " + type.PointeeType().Name());
        return;
    }
    if (!json.is_object()) {
        context.Error("Unrecognized token: " + DescribeJsonKind(json));
        return;
    }
    // The object held decides the type: its own table is used and the kind named in the text is
    // not compared with it. An empty pointer falls through and gets a new object.
    if (fillExisting) {
        const auto target = type.Get(pointer);
        if (target.object != nullptr) {
            ReadObject(target.object, *target.type, json);
            return;
        }
    }
    // On failure the pointer is not touched and nothing is reported here; the context goes along
    // for that. ReadList takes an empty element out again only if the error count rose.
    const ObjectType* concrete = type.ConcreteTypeFor(json, context);
    if (concrete == nullptr) {
        return;
    }
    const auto made = type.Create(pointer, *concrete);
    if (made.object == nullptr) {
        context.Error("cannot make a " + concrete->Name() + " for a " + type.Name());
        return;
    }
    ReadObject(made.object, *made.type, json);
}

// True sends the caller on to the type's own ReadJson, which does the storing; nothing is stored
// here. False means the error is already reported and the caller must leave the value alone.
bool CompactJsonReader::IsAcceptedEnum(const TypeInfo& type, const Json& json) {
    std::optional<std::int64_t> number;
    if (json.is_string()) {
        number = static_cast<const EnumType&>(type).ValueOf(json.get_ref<const std::string&>());
        if (!number) {
            context.Error(Quoted(Cut(json.get_ref<const std::string&>())) + " is not a value of " +
                          type.Name() + "; the value it had is kept");
            return false;
        }
    } else if (json.is_number_integer()) {
        number = json.get<std::int64_t>();
    } else if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            context.Error(json.dump() + " is not a value of " + type.Name() + "; the value it had is kept");
            return false;
        }
        number = static_cast<std::int64_t>(value);
    } else {
        // Fractions and other kinds are the member table's to report.
        return true;
    }
    // Names end up here as well as numbers, so a name has to resolve to a known value too.
    if (!SaveTypeTraits::IsKnownEnumValue(type, *number)) {
        context.Error(std::to_string(*number) + " is not a value of " + type.Name() +
                      "; the value it had is kept");
        return false;
    }
    return true;
}

} // namespace Zentavo::SaveSystem
