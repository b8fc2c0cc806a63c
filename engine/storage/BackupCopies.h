#pragma once

#include "engine/storage/KeyValueStore.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Backup copies of stored texts that could not be read, kept in the store beside the text itself.
//
// Each copy goes under its own key, "<base>-<UTC time>" (with "-2", "-3", ... when one second holds more),
// so a second unreadable text never overwrites the first. At most MaxCopies are kept per base key: the
// oldest go once a newer one is safely written. A text equal to the newest copy is not copied again, so a
// text that fails at every start does not push the older, different copies out.

namespace engine {

// Keeps and lists the backup copies of one base key; see the banner above.
class BackupCopies {
public:
    static constexpr std::size_t MaxCopies = 5;

    // Stores `text` as the newest copy under `baseKey` and drops copies beyond MaxCopies. Returns the key
    // the text is kept under, or an empty text (with `error` set) when it could not be written.
    static std::string Keep(KeyValueStore& store, std::string_view baseKey, std::string_view text,
                            std::string* error = nullptr);
    // The keys of the copies under `baseKey`, oldest first.
    static std::vector<std::string> Keys(const KeyValueStore& store, std::string_view baseKey);
    // The newest copy's text, or an empty text when there is none.
    static std::string Newest(const KeyValueStore& store, std::string_view baseKey);
    // "20261230-141503": the game clock's UTC time to the second, as copies (here and of damaged store
    // files) are named by; such names sort in time order.
    static std::string TimeStamp();
};

} // namespace engine
