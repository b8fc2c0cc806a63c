/*
 * Stores copies of a text under keys made from a base key and a UTC time stamp, and finds them
 * again by that prefix. Keys sorts them oldest first, and the other methods rely on that order:
 * Newest reads the last key, and Keep compares with the last and deletes from the front. No index
 * is stored; the key names carry the whole order.
 */
#include "engine/storage/BackupCopies.h"

#include "engine/clock/Clock.h"
#include "engine/clock/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// The dash keeps base key "save" from picking up the copies of "save2".
std::string Prefix(std::string_view baseKey) {
    return std::string(baseKey) + "-";
}

// Copies made in the same second carry a number; they sort by that number after the first copy.
bool Older(std::string_view a, std::string_view b, std::size_t prefixSize) {
    // Eight date digits, a dash and six time digits. The fixed width and leading zeros let plain
    // text comparison follow time.
    constexpr std::size_t StampSize = 15;
    const std::string_view stampA = a.substr(prefixSize, StampSize);
    const std::string_view stampB = b.substr(prefixSize, StampSize);
    if (stampA != stampB) {
        return stampA < stampB;
    }
    // Within one second the shorter key is older: no number, then "-2", then "-10", which plain
    // text comparison would put before "-2".
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}

} // namespace

std::string BackupCopies::TimeStamp() {
    const DateTime now = Clock::NowUtc();
    char text[32];
    std::snprintf(text, sizeof(text), "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    return text;
}

std::vector<std::string> BackupCopies::Keys(const KeyValueStore& store, std::string_view baseKey) {
    const std::string prefix = Prefix(baseKey);
    std::vector<std::string> keys = store.KeysStartingWith(prefix);
    std::sort(keys.begin(), keys.end(),
              [&](const std::string& a, const std::string& b) { return Older(a, b, prefix.size()); });
    return keys;
}

std::string BackupCopies::Newest(const KeyValueStore& store, std::string_view baseKey) {
    const std::vector<std::string> keys = Keys(store, baseKey);
    return keys.empty() ? std::string() : store.GetString(keys.back());
}

std::string BackupCopies::Keep(KeyValueStore& store, std::string_view baseKey, std::string_view text,
                               std::string* error) {
    std::vector<std::string> keys = Keys(store, baseKey);
    if (!keys.empty()) {
        const KeyLookup newest = store.Lookup(keys.back());
        if (newest.found() && newest.value == text) {
            return keys.back();
        }
    }
    // Numbered past every copy of this second, so the new copy sorts last even after older ones went.
    const std::string stamped = Prefix(baseKey) + TimeStamp();
    // The unnumbered copy counts as 1, so the next is "-2". If only "-4" is left from this second,
    // the new copy becomes "-5".
    long highest = 0;
    for (const std::string& existing : keys) {
        if (existing == stamped) {
            highest = std::max(highest, 1L);
        } else if (existing.starts_with(stamped + "-")) {
            highest = std::max(highest, std::strtol(existing.c_str() + stamped.size() + 1, nullptr, 10));
        }
    }
    const std::string key = highest == 0 ? stamped : stamped + "-" + std::to_string(highest + 1);
    // Old copies are deleted after this write succeeds, so a failed write costs none of them.
    if (!store.SetString(key, text)) {
        if (error) {
            *error = store.LastError();
        }
        return {};
    }
    keys.push_back(key);
    // With six keys and MaxCopies 5, `extra` is 1 and just keys[0], the oldest, goes. The new key
    // is last in the list and stays.
    for (std::size_t extra = keys.size() > MaxCopies ? keys.size() - MaxCopies : 0, index = 0; index < extra;
         ++index) {
        store.DeleteKey(keys[index]);
    }
    return key;
}

} // namespace engine
