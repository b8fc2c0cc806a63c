/*
 * Checks a list of saved items for ids that would spoil matching when the list is read back, and
 * words what it finds. CheckIds walks the list twice: the first pass gathers each item's id and
 * counts how many items carry it, the second turns those counts into lines in list order. The
 * lines are logged only after both passes and then returned, and the list itself is never changed.
 */
#include "game/foundation/save/ISaveableArrayIDCheckerConverter.h"

#include "engine/assets/DataAsset.h"
#include "engine/log/Debug.h"
#include "game/foundation/save/SaveRules.h"
#include "game/foundation/save/TypeHelper.h"

#include <map>
#include <optional>

namespace Zentavo::SaveSystem {

namespace {

using engine::reflect::AssetReferenceType;
using engine::reflect::TypeInfo;
using engine::reflect::TypeKind;

// How an item shows in the log: a data asset by its name, anything else by its type.
std::string TextOf(const void* element, const TypeInfo& type) {
    // The kind is tested first because the static_cast is only valid for asset reference types. A
    // reference that yields no asset falls through to the type name.
    if (type.Kind() == TypeKind::AssetReference) {
        if (const engine::DataAsset* asset = static_cast<const AssetReferenceType&>(type).Get(element)) {
            return asset->name + " (" + type.Name() + ")";
        }
    }
    return type.Name();
}

} // namespace

bool ISaveableArrayIDCheckerConverter::Takes(const engine::reflect::ListType& type) {
    return Helper::TypeHelper::IsList(type) && SaveRules::IsSaveableType(type.ElementType());
}

std::vector<std::string> ISaveableArrayIDCheckerConverter::CheckIds(const void* list,
                                                                    const engine::reflect::ListType& type,
                                                                    const std::string& path) {
    const TypeInfo& elementType = type.ElementType();
    const std::size_t size = type.Size(list);
    // Per item: empty entry, or its id (nullptr for an element that is no saved item, left unchecked:
    // a list of asset references may hold assets that have no id at all).
    std::vector<bool> present(size, false);
    std::vector<const std::optional<std::string>*> ids(size, nullptr);
    // Keyed by the whole optional, so an absent id and an empty one are counted apart: one item of
    // each gives two empty-id lines but no duplicate line.
    std::map<std::optional<std::string>, std::size_t> sharing;
    for (std::size_t i = 0; i < size; ++i) {
        const void* element = type.Element(list, i);
        present[i] = !SaveRules::IsEmptyReference(element, elementType);
        if (present[i]) {
            ids[i] = SaveRules::IdOf(element, elementType);
            if (ids[i] != nullptr) {
                ++sharing[*ids[i]];
            }
        }
    }

    std::vector<std::string> lines;
    // A second pass is needed because the first item of a pair cannot be known as a duplicate
    // until the rest are counted. Ids "a", "b", "a" count a=2 and b=1, so items 0 and 2 are
    // reported.
    for (std::size_t i = 0; i < size; ++i) {
        if (!present[i]) {
            lines.push_back(ItemNotFound + path + "[" + std::to_string(i) + "]");
            continue;
        }
        if (ids[i] == nullptr) {
            continue;
        }
        const std::string text = TextOf(type.Element(list, i), elementType);
        // No continue here: two items that both lack an id get this line and the duplicate line
        // each.
        if (!ids[i]->has_value() || (*ids[i])->empty()) {
            lines.push_back(EmptyIdLine(text));
        }
        if (sharing[*ids[i]] >= 2) {
            lines.push_back(DuplicateIdLine(text));
        }
    }
    for (const std::string& line : lines) {
        engine::Debug::LogError(line);
    }
    return lines;
}

std::string ISaveableArrayIDCheckerConverter::EmptyIdLine(const std::string& itemText) {
    return "<b><color=red>" + itemText + " IDSI BOŞ!</color></b>";
}

// The line holds no id, only the text from TextOf, so items that are not data assets but share a
// type log identical lines.
std::string ISaveableArrayIDCheckerConverter::DuplicateIdLine(const std::string& itemText) {
    return "<b><color=red>" + itemText + " IDSI DUPLICATE!</color></b>";
}

} // namespace Zentavo::SaveSystem
