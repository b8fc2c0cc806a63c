#include "engine/storage/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Returns a cached statement to its unbound, not-running state however the call using it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement;
};

bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A non-null pointer even for empty text, so an empty key binds as '' and never as NULL.
    static const char empty = '\0';
    const char* data = text.empty() ? &empty : text.data();
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

bool Execute(sqlite3* database, const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(database, sql, nullptr, nullptr, &message) == SQLITE_OK) {
        return true;
    }
    if (error) {
        *error = message ? message : sqlite3_errmsg(database);
    }
    sqlite3_free(message);
    return false;
}

} // namespace

struct SqliteKeyValueStore::Statements {
    StatementPtr get;
    StatementPtr has;
    StatementPtr set;
    StatementPtr remove;
    StatementPtr removeAll;
};

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& filePath,
                                                               std::string* error) {
    sqlite3* database = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int opened = sqlite3_open_v2(filePath.c_str(), &database, flags, nullptr);
    // The connection takes ownership of the handle at once, so every early return below closes it.
    auto store = std::make_unique<SqliteKeyValueStore>(OpenTag(), database, filePath);
    if (opened != SQLITE_OK) {
        if (error) {
            *error = "cannot open " + filePath + ": " +
                     (database ? sqlite3_errmsg(database) : sqlite3_errstr(opened));
        }
        return nullptr;
    }
    std::string reason;
    sqlite3_busy_timeout(database, BusyTimeoutMilliseconds);
    const bool ready =
        Execute(database, "PRAGMA journal_mode=WAL", &reason) &&
        Execute(database, "PRAGMA synchronous=FULL", &reason) &&
        Execute(database, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)", &reason) &&
        store->Prepare(&reason);
    if (!ready) {
        if (error) {
            *error = "cannot use " + filePath + " as a key-value store: " + reason;
        }
        return nullptr;
    }
    return store;
}

SqliteKeyValueStore::SqliteKeyValueStore(OpenTag, sqlite3* database, std::string path)
    : database(database), path(std::move(path)), statements(std::make_unique<Statements>()) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    statements.reset();
    sqlite3_close_v2(database);
}

bool SqliteKeyValueStore::Prepare(std::string* error) {
    const auto prepare = [&](const char* sql, StatementPtr& into) {
        sqlite3_stmt* statement = nullptr;
        const int result =
            sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        into.reset(statement);
        if (result != SQLITE_OK && error) {
            *error = sqlite3_errmsg(database);
        }
        return result == SQLITE_OK;
    };
    return prepare("SELECT value FROM kv WHERE key = ?1", statements->get) &&
           prepare("SELECT 1 FROM kv WHERE key = ?1", statements->has) &&
           prepare("INSERT INTO kv(key, value) VALUES(?1, ?2) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                   statements->set) &&
           prepare("DELETE FROM kv WHERE key = ?1", statements->remove) &&
           prepare("DELETE FROM kv", statements->removeAll);
}

std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::lock_guard lock(mutex);
    sqlite3_stmt* statement = statements->get.get();
    const StatementUse use(statement);
    if (!BindText(statement, 1, key)) {
        RecordError("read");
        return std::string(fallback);
    }
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const int size = sqlite3_column_bytes(statement, 0);
        return text ? std::string(text, static_cast<size_t>(size)) : std::string();
    }
    if (step != SQLITE_DONE) {
        RecordError("read");
    }
    return std::string(fallback);
}

bool SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    return RunWrite(statements->set.get(), key, &value, "write");
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    const std::lock_guard lock(mutex);
    sqlite3_stmt* statement = statements->has.get();
    const StatementUse use(statement);
    if (!BindText(statement, 1, key)) {
        RecordError("read");
        return false;
    }
    const int step = sqlite3_step(statement);
    if (step != SQLITE_ROW && step != SQLITE_DONE) {
        RecordError("read");
    }
    return step == SQLITE_ROW;
}

bool SqliteKeyValueStore::DeleteKey(std::string_view key) {
    return RunWrite(statements->remove.get(), key, nullptr, "delete");
}

bool SqliteKeyValueStore::DeleteAll() {
    const std::lock_guard lock(mutex);
    sqlite3_stmt* statement = statements->removeAll.get();
    const StatementUse use(statement);
    if (sqlite3_step(statement) != SQLITE_DONE) {
        RecordError("delete all");
        return false;
    }
    return true;
}

std::string SqliteKeyValueStore::LastError() const {
    const std::lock_guard lock(mutex);
    return lastError;
}

bool SqliteKeyValueStore::RunWrite(sqlite3_stmt* statement, std::string_view key,
                                   const std::string_view* value, const char* action) {
    const std::lock_guard lock(mutex);
    const StatementUse use(statement);
    if (!BindText(statement, 1, key) || (value && !BindText(statement, 2, *value))) {
        RecordError(action);
        return false;
    }
    if (sqlite3_step(statement) != SQLITE_DONE) {
        RecordError(action);
        return false;
    }
    return true;
}

void SqliteKeyValueStore::RecordError(const char* action) const {
    lastError = std::string("cannot ") + action + " in " + path + ": " + sqlite3_errmsg(database);
}

} // namespace engine
