#pragma once

#include "engine/reflect/Reflect.h"

#include <string>
#include <vector>

namespace Zentavo::SaveSystem {

// The id check of a list of saved items, run by the writer whenever it writes one: saved items are
// matched to the catalogue by id when the list is read back, so an item without an id, or two items
// sharing one, would lose or mix the player's progress. Every problem goes to the error log, one line
// per item that has it (a duplicate id is reported once for each item carrying it); the write itself
// goes on, except for an empty entry, which the writer refuses.
class ISaveableArrayIDCheckerConverter {
public:
    static constexpr const char* ItemNotFound = "Item not found in list ";

    // Lists of these elements are checked.
    static bool Takes(const engine::reflect::ListType& type);

    // The lines logged for the list (also returned, in list order); path names the list in the
    // document being written.
    static std::vector<std::string> CheckIds(const void* list, const engine::reflect::ListType& type,
                                             const std::string& path);

    // The log lines for an item without an id and for one whose id another item has too.
    static std::string EmptyIdLine(const std::string& itemText);
    static std::string DuplicateIdLine(const std::string& itemText);
};

} // namespace Zentavo::SaveSystem
