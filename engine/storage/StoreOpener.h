#pragma once

#include "engine/storage/KeyValueStore.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Opening the device store so that no start ever loses the player's progress.
//
// The store file may be damaged (a cut-off copy, a page of zeros, some other file under its name), or the
// folder may refuse it (read-only, full, locked by another program). StoreOpener always hands back a store
// the game can run on, and says in plain words what happened:
//   - a sound file opens as the SQLite store;
//   - a damaged file is copied aside, unchanged, as "<file>.damaged-<UTC time>" (and its write-ahead log as
//     that name plus "-wal"); the rows that can still be read go into a fresh file that takes its place;
//   - a file that cannot be opened for writing is read, where it can be, into a memory store: the player
//     plays on with the progress saved before, and is told that nothing new will be kept;
//   - where nothing can be read, the game runs on an empty memory store, and the player is told so.
// The notice is written for the player; the detail, with SQLite's own words, is for the log.

namespace engine {

// Opens the device store at a path, recovering or falling back as the banner says.
class StoreOpener {
public:
    // What the store handed back is.
    enum class Condition {
        Sound,       // the file opened as it was
        Recovered,   // the file was damaged; a fresh file holds what could be read
        ReadOnly,    // the file could not be opened for writing; a memory store holds what could be read
        Unavailable, // nothing could be read; an empty memory store
    };

    struct Outcome {
        std::unique_ptr<KeyValueStore> store; // never null
        Condition condition = Condition::Sound;
        std::string notice;       // for the player; empty when Sound
        std::string detail;       // for the log; empty when Sound
        std::string damagedCopy;  // the path of the copy set aside, when one was made
        std::size_t rowsRead = 0; // rows recovered (Recovered) or loaded read-only (ReadOnly)

        bool persistent() const { return condition == Condition::Sound || condition == Condition::Recovered; }
    };

    static Outcome Open(const std::string& filePath);

    // Every row of the kv table that can be read from a store file, read-only, skipping what is damaged;
    // `damaged`, when given, tells whether the file showed damage. False with `error` set when the table
    // cannot be reached at all.
    static bool ReadRows(const std::string& filePath, std::vector<std::pair<std::string, std::string>>& rows,
                         std::string* error = nullptr, bool* damaged = nullptr);
};

} // namespace engine
