#pragma once

#include "engine/storage/KeyValueStore.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The device key-value store on one SQLite file: a single table kv(key, value), write-ahead log, and a full
// sync on every commit so each Set is on disk when it returns. Statements are prepared once and reused;
// keys and values only ever reach SQLite as bound parameters. Open checks the file's integrity first and
// refuses a damaged, read-only or foreign file, so a store it gives can be trusted; what to do with a
// file it refuses is StoreOpener's business.
class SqliteKeyValueStore final : public KeyValueStore {
public:
    // The store's file name inside the player's data folder.
    static constexpr std::string_view DefaultFileName = "prefs.sqlite3";
    // How long a call waits for another process that holds the file's lock.
    static constexpr int BusyTimeoutMilliseconds = 3000;

    // Opens the file, creating it and its table when missing. The folder must exist. Returns nullptr when
    // the file cannot be opened, is not a store, fails the integrity check or can only be read; `error`,
    // when given, then says why, and `resultCode` gets the SQLite result code of the failure (SQLITE_CORRUPT
    // for a file that fails the integrity check, SQLITE_READONLY for one that can only be read).
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::string& filePath,
                                                     std::string* error = nullptr, int* resultCode = nullptr);

    // Only Open makes stores; the tag keeps the constructor out of other hands while make_unique can use it.
    struct OpenTag {
        explicit OpenTag() = default;
    };
    SqliteKeyValueStore(OpenTag, sqlite3* database, std::string path);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;
    std::string LastError() const override;
    KeyLookup Lookup(std::string_view key) const override;
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const override;

    const std::string& filePath() const { return path; }

private:
    struct Statements;

    bool Prepare(std::string* error);
    // Runs a statement that returns no rows, with the key (and value) bound; records any failure.
    bool RunWrite(sqlite3_stmt* statement, std::string_view key, const std::string_view* value,
                  const char* action);
    void RecordError(const char* action) const;

    sqlite3* database = nullptr;
    std::string path;
    std::unique_ptr<Statements> statements;
    mutable std::mutex mutex;
    mutable std::string lastError;
};

} // namespace engine
