/*
 * Reads and writes take the mutex, bind their texts to a statement that Open prepared once, step
 * it, and let StatementUse reset it. The lock is declared before the StatementUse, so the reset
 * still happens under it. Failures go to lastError under the same lock, while SQLite's message
 * still belongs to the failing call. The connection is opened without SQLite's own mutex, so this
 * lock is what keeps threads apart.
 */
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
    // A statement left on a row would keep its read transaction open and hold back log
    // checkpoints. The result of the reset is ignored because it only repeats the error of the
    // last step.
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
    // The size is passed because a view need not end in a NUL, and SQLITE_TRANSIENT makes SQLite
    // copy the text, so the view need not outlive this call. Indexes count from 1.
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

bool Execute(sqlite3* database, const char* sql, std::string* error) {
    // On failure sqlite3_exec may allocate this text, and the caller must free it. It can stay
    // null, so the connection's own message stands in, and sqlite3_free accepts null.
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

// Runs the quick integrity check; SQLITE_OK when the file is sound, else the code of the failure with
// the check's first findings in `error`.
int CheckIntegrity(sqlite3* database, std::string* error) {
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(database, "PRAGMA quick_check(5)", -1, &raw, nullptr);
    const StatementPtr statement(raw);
    if (result != SQLITE_OK) {
        *error = sqlite3_errmsg(database);
        return result;
    }
    std::string findings;
    // A sound file gives the single row "ok"; a damaged one gives up to five findings, which are
    // joined with "; ".
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        const std::string_view finding = text ? text : "";
        if (finding != "ok") {
            findings.append(findings.empty() ? "" : "; ").append(finding);
        }
    }
    // The check itself can fail, for example on a locked file. The code goes up unchanged, since
    // StoreOpener chooses between recovery and a memory store by it.
    if (result != SQLITE_DONE) {
        *error = sqlite3_errmsg(database);
        return result;
    }
    if (!findings.empty()) {
        *error = "the integrity check failed: " + findings;
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

} // namespace

struct SqliteKeyValueStore::Statements {
    StatementPtr get;
    StatementPtr has;
    StatementPtr set;
    StatementPtr remove;
    StatementPtr removeAll;
    StatementPtr keys;
};

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& filePath,
                                                               std::string* error, int* resultCode) {
    // Every failure leaves through here. Both outputs are optional, and a successful open touches
    // neither.
    const auto fail = [&](int code, const std::string& reason) -> std::unique_ptr<SqliteKeyValueStore> {
        if (error) {
            *error = reason;
        }
        if (resultCode) {
            *resultCode = code;
        }
        return nullptr;
    };
    sqlite3* database = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // Even a failed open normally gives a handle, which carries the message and must be closed. It
    // is null only when SQLite cannot allocate it, hence sqlite3_errstr below.
    const int opened = sqlite3_open_v2(filePath.c_str(), &database, flags, nullptr);
    // The connection takes ownership of the handle at once, so every early return below closes it.
    auto store = std::make_unique<SqliteKeyValueStore>(OpenTag(), database, filePath);
    if (opened != SQLITE_OK) {
        return fail(opened, "cannot open " + filePath + ": " +
                                (database ? sqlite3_errmsg(database) : sqlite3_errstr(opened)));
    }
    std::string reason;
    // Set before the first read, so the integrity check too waits for a lock held by another
    // process.
    sqlite3_busy_timeout(database, BusyTimeoutMilliseconds);
    // Checked before anything is written, so a damaged file stays exactly as it was found.
    if (const int integrity = CheckIntegrity(database, &reason); integrity != SQLITE_OK) {
        return fail(integrity, "cannot use " + filePath + " as a key-value store: " + reason);
    }
    // SQLite opens a file it may not write read-only without a word; every Set would then fail.
    if (sqlite3_db_readonly(database, "main") == 1) {
        return fail(SQLITE_READONLY, "cannot use " + filePath + " as a key-value store: it can only be read");
    }
    // The chain stops at the first failure and keeps its reason. The journal and sync modes come
    // first so that creating the table is already committed under them, and the table must exist
    // before Prepare, because a statement naming an absent table does not compile.
    const bool ready =
        Execute(database, "PRAGMA journal_mode=WAL", &reason) &&
        Execute(database, "PRAGMA synchronous=FULL", &reason) &&
        Execute(database, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)", &reason) &&
        store->Prepare(&reason);
    if (!ready) {
        return fail(sqlite3_errcode(database), "cannot use " + filePath + " as a key-value store: " + reason);
    }
    return store;
}

SqliteKeyValueStore::SqliteKeyValueStore(OpenTag, sqlite3* database, std::string path)
    : database(database), path(std::move(path)), statements(std::make_unique<Statements>()) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    // Finalized before the close: with live statements sqlite3_close_v2 would only put off closing
    // the connection until they are gone.
    statements.reset();
    sqlite3_close_v2(database);
}

bool SqliteKeyValueStore::Prepare(std::string* error) {
    const auto prepare = [&](const char* sql, StatementPtr& into) {
        sqlite3_stmt* statement = nullptr;
        // The flag tells SQLite that the statement will be kept and reused for long. On failure
        // the statement comes back null, so storing it before checking the result is harmless.
        const int result =
            sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        into.reset(statement);
        if (result != SQLITE_OK && error) {
            *error = sqlite3_errmsg(database);
        }
        return result == SQLITE_OK;
    };
    // The key listing compares with substr rather than LIKE, so "%" and "_" in a prefix are plain
    // characters and case counts. For "ab", the first two characters of "abc" match; an empty
    // prefix matches every key. The insert turns into an update when the key exists, so a key
    // never has two rows.
    return prepare("SELECT value FROM kv WHERE key = ?1", statements->get) &&
           prepare("SELECT 1 FROM kv WHERE key = ?1", statements->has) &&
           prepare("INSERT INTO kv(key, value) VALUES(?1, ?2) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                   statements->set) &&
           prepare("DELETE FROM kv WHERE key = ?1", statements->remove) &&
           prepare("DELETE FROM kv", statements->removeAll) &&
           prepare("SELECT key FROM kv WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key", statements->keys);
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
        // The text is fetched before its size because conversion to text can change the byte
        // count, and it is copied before the reset makes the pointer invalid. A NULL value reads
        // as empty text, not as the fallback.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const int size = sqlite3_column_bytes(statement, 0);
        return text ? std::string(text, static_cast<size_t>(size)) : std::string();
    }
    // SQLITE_DONE only means that the key is missing, so it leaves lastError alone.
    if (step != SQLITE_DONE) {
        RecordError("read");
    }
    return std::string(fallback);
}

KeyLookup SqliteKeyValueStore::Lookup(std::string_view key) const {
    const std::lock_guard lock(mutex);
    sqlite3_stmt* statement = statements->get.get();
    const StatementUse use(statement);
    // A failed bind gets a code that is neither a row nor done, so it takes the failure path
    // below.
    const int step = BindText(statement, 1, key) ? sqlite3_step(statement) : SQLITE_MISUSE;
    if (step == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const int size = sqlite3_column_bytes(statement, 0);
        return {KeyLookup::Status::Found,
                text ? std::string(text, static_cast<size_t>(size)) : std::string(),
                {}};
    }
    if (step == SQLITE_DONE) {
        return {};
    }
    RecordError("read");
    // Read directly, because LastError() would lock the mutex already held here and deadlock.
    return {KeyLookup::Status::Failed, {}, lastError};
}

std::vector<std::string> SqliteKeyValueStore::KeysStartingWith(std::string_view prefix) const {
    const std::lock_guard lock(mutex);
    sqlite3_stmt* statement = statements->keys.get();
    const StatementUse use(statement);
    std::vector<std::string> keys;
    if (!BindText(statement, 1, prefix)) {
        RecordError("list keys");
        return keys;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        keys.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    }
    // A failure midway ends the loop, and the keys read until then are still returned.
    if (step != SQLITE_DONE) {
        RecordError("list keys");
    }
    return keys;
}

bool SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    // The value goes as a pointer so that null can mean "no second parameter"; an empty value is
    // still bound and stored as empty text.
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
    // A failed read returns false like a missing key and differs only in setting lastError; Lookup
    // keeps the two apart.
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
    // Deleting from an empty table also ends in SQLITE_DONE and so counts as success.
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
    // No transaction is opened here, so the statement commits by itself and SQLITE_DONE means the
    // commit went through. Deleting a key that is not there ends the same way.
    if (sqlite3_step(statement) != SQLITE_DONE) {
        RecordError(action);
        return false;
    }
    return true;
}

// Call it with the mutex held and before any other call on the connection, since sqlite3_errmsg
// describes the latest one. Later successes do not clear the message.
void SqliteKeyValueStore::RecordError(const char* action) const {
    lastError = std::string("cannot ") + action + " in " + path + ": " + sqlite3_errmsg(database);
}

} // namespace engine
