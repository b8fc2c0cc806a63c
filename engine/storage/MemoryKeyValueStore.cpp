/*
 * Keeps the entries in a sorted map whose transparent comparator lets a string_view be looked up
 * without building a string. Writes and deletes report success even when the key to delete is
 * absent.
 */
#include "engine/storage/MemoryKeyValueStore.h"

namespace engine {

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string(fallback);
}

bool MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), std::string(value));
    return true;
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

bool MemoryKeyValueStore::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found != values.end()) {
        values.erase(found);
    }
    return true;
}

std::vector<std::string> MemoryKeyValueStore::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    // Keys sharing a prefix are neighbours in the map: for "ab" among "a", "ab", "abc" and "b" the
    // walk starts at "ab" and stops at "b". An empty prefix gives every key.
    for (auto entry = values.lower_bound(prefix); entry != values.end() && entry->first.starts_with(prefix);
         ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

bool MemoryKeyValueStore::DeleteAll() {
    values.clear();
    return true;
}

} // namespace engine
