#include "engine/storage/StoreOpener.h"

#include "engine/storage/BackupCopies.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string_view>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// The furthest a scan jumps over a damaged stretch of rows before it gives up on the rest.
constexpr std::int64_t MaxRowGap = std::int64_t{1} << 40;

struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using DatabasePtr = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

std::string FolderOf(const std::string& filePath) {
    const fs::path folder = fs::path(filePath).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

void RemoveIfThere(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// A name for the damaged copy that no earlier copy has taken, with its log's name beside it free too.
std::string FreeDamagedCopyPath(const std::string& filePath) {
    const std::string base = filePath + ".damaged-" + BackupCopies::TimeStamp();
    std::string candidate = base;
    for (int number = 2; Exists(candidate) || Exists(candidate + "-wal"); ++number) {
        candidate = base + "-" + std::to_string(number);
    }
    return candidate;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    bytes = std::move(all).str();
    return true;
}

// Copies one file durably to `target`, which is in the same folder.
bool CopyFile(const std::string& source, const std::string& target, std::string& error) {
    std::string bytes;
    if (!ReadWholeFile(source, bytes, error)) {
        return false;
    }
    const FileWriteResult written =
        FileWriter::Write(fs::path(target).parent_path(), fs::path(target).filename().string(), bytes);
    if (!written) {
        error = written.error;
    }
    return written.ok;
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Steps the row scan from after `from` until it ends or fails; `last` is the last rowid read.
int ScanFrom(sqlite3_stmt* statement, std::int64_t from, Rows& rows, std::set<std::string>& seen,
             std::int64_t& last) {
    sqlite3_reset(statement);
    sqlite3_bind_int64(statement, 1, from);
    last = from;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        last = sqlite3_column_int64(statement, 0);
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        const std::string keyText(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(statement, 1)));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
        std::string valueText(value ? value : "", static_cast<size_t>(sqlite3_column_bytes(statement, 2)));
        // A damaged tree can show a row twice; the first reading stands.
        if (key && seen.insert(keyText).second) {
            rows.emplace_back(keyText, std::move(valueText));
        }
    }
    return step;
}

// True when the quick integrity check on the connection finds anything wrong, or cannot run.
bool FailsIntegrityCheck(sqlite3* database) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA quick_check(1)", -1, &raw, nullptr);
    const StatementPtr statement(raw);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) {
        return true;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    return text == nullptr || std::string_view(text) != "ok";
}

// Reads every row the connection can reach, jumping over damaged stretches of the table; `damaged` tells
// whether anything on the way, or the integrity check after it, showed damage.
bool ScanRows(sqlite3* database, Rows& rows, std::string& error, bool& damaged) {
    // The table itself, not its key index: the index may be what is damaged.
    static constexpr const char* Scan =
        "SELECT rowid, key, value FROM kv NOT INDEXED WHERE rowid > ?1 ORDER BY rowid";
    sqlite3_stmt* raw = nullptr;
    int prepared = sqlite3_prepare_v2(database, Scan, -1, &raw, nullptr);
    damaged = prepared != SQLITE_OK;
    if (prepared != SQLITE_OK) {
        // A cut-off file fails the schema's own checks (an index whose pages are gone); taking the schema as
        // it stands still reaches the table. The connection only reads, so nothing is written either way.
        sqlite3_exec(database, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
        prepared = sqlite3_prepare_v2(database, Scan, -1, &raw, nullptr);
    }
    const StatementPtr statement(raw);
    if (prepared != SQLITE_OK) {
        error = sqlite3_errmsg(database);
        return false;
    }
    std::set<std::string> seen;
    std::int64_t from = INT64_MIN;
    std::int64_t last = from;
    int step = ScanFrom(statement.get(), from, rows, seen, last);
    if (step != SQLITE_DONE && rows.empty() && last == from) {
        error = sqlite3_errmsg(database);
    }
    damaged = damaged || step != SQLITE_DONE;
    // After a failure, try again further on with a growing gap, until rows come again or the gap is too wide.
    std::int64_t good = last == INT64_MIN ? 0 : last;
    for (std::int64_t gap = 1; step != SQLITE_DONE && gap <= MaxRowGap && good < INT64_MAX - gap;) {
        step = ScanFrom(statement.get(), good + gap, rows, seen, last);
        if (last > good + gap) {
            good = last;
            gap = 1;
        } else {
            gap *= 2;
        }
    }
    sqlite3_reset(statement.get());
    damaged = damaged || FailsIntegrityCheck(database);
    return true;
}

DatabasePtr OpenReadOnly(const std::string& target, int extraFlags) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READONLY | extraFlags, nullptr);
    DatabasePtr database(raw);
    if (opened != SQLITE_OK) {
        return nullptr;
    }
    sqlite3_busy_timeout(database.get(), SqliteKeyValueStore::BusyTimeoutMilliseconds);
    return database;
}

// "file:<path>?immutable=1": reads the main file without the lock and shared-memory files a folder that
// cannot be written does not let SQLite make. It misses a write-ahead log, which a clean exit leaves empty.
std::string ImmutableUri(const std::string& filePath) {
    std::string uri = "file:";
    for (const char c : fs::absolute(filePath).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char Hex[] = "0123456789ABCDEF";
            uri.push_back('%');
            uri.push_back(Hex[(static_cast<unsigned char>(c) >> 4) & 0xF]);
            uri.push_back(Hex[static_cast<unsigned char>(c) & 0xF]);
        } else {
            uri.push_back(c);
        }
    }
    return uri + "?immutable=1";
}

std::unique_ptr<KeyValueStore> MemoryStoreOf(const Rows& rows) {
    auto store = std::make_unique<MemoryKeyValueStore>();
    for (const auto& [key, value] : rows) {
        store->SetString(key, value);
    }
    return store;
}

std::string Entries(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " entry" : " entries");
}

// What the player is told when the folder itself refuses the store; empty when the folder is usable.
std::string FolderProblem(const std::string& filePath) {
    const std::string folder = FolderOf(filePath);
    if (::access(folder.c_str(), F_OK) != 0) {
        return "The save folder " + folder + " cannot be used (" + std::strerror(errno) +
               "): progress will not be kept.";
    }
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) {
        return "The save folder " + folder + " cannot be used (it is a file): progress will not be kept.";
    }
    if (::access(folder.c_str(), W_OK) != 0) {
        return "The save folder " + folder + " is read-only: progress will not be kept.";
    }
    return {};
}

// What the player is told when the store cannot be written, by the likeliest cause.
std::string NotWritableNotice(const std::string& filePath, int code, const std::string& reason) {
    const std::string folder = FolderOf(filePath);
    if (std::string problem = FolderProblem(filePath); !problem.empty()) {
        return problem;
    }
    if (code == SQLITE_READONLY || (Exists(filePath) && ::access(filePath.c_str(), W_OK) != 0)) {
        return "The save file " + filePath + " is read-only: progress will not be kept.";
    }
    // A full disk shows up under several codes (a log or lock file that cannot be made), so ask the disk too.
    struct statvfs disk {};
    if (code == SQLITE_FULL || (::statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail == 0)) {
        return "The disk holding the save folder " + folder + " is full: progress will not be kept.";
    }
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        return "The save file " + filePath + " is in use by another program: progress will not be kept.";
    }
    return "The save file " + filePath + " cannot be opened (" + reason + "): progress will not be kept.";
}

StoreOpener::Outcome FallBackToMemory(const std::string& filePath, std::string notice, std::string detail,
                                      const Rows& rows, bool readable) {
    StoreOpener::Outcome outcome;
    outcome.store = MemoryStoreOf(rows);
    outcome.condition = readable ? StoreOpener::Condition::ReadOnly : StoreOpener::Condition::Unavailable;
    outcome.rowsRead = rows.size();
    if (!rows.empty()) {
        notice += " The progress saved before is loaded.";
    }
    outcome.notice = std::move(notice);
    outcome.detail = std::move(detail) + "; the game runs on a store in memory (" + Entries(rows.size()) +
                     " read from " + filePath + ")";
    return outcome;
}

// Builds a sound store file from rows at `target`; the old file under that name, if any, is gone.
bool BuildStoreFile(const std::string& target, const Rows& rows, std::string& error) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        RemoveIfThere(target + suffix);
    }
    std::unique_ptr<SqliteKeyValueStore> fresh = SqliteKeyValueStore::Open(target, &error);
    if (!fresh) {
        return false;
    }
    for (const auto& [key, value] : rows) {
        if (!fresh->SetString(key, value)) {
            error = fresh->LastError();
            return false;
        }
    }
    return true;
}

// What the player is told about a damaged store: recovered into a fresh file kept at `copy`, or, when
// `failure` is given, left as it is.
std::string RecoveryNotice(const std::string& filePath, int code, std::size_t rows, const std::string& copy,
                           const std::string& failure) {
    const std::string subject = code == SQLITE_NOTADB
                                    ? "The file where your progress is saved is not a save file"
                                    : "Your save file is damaged";
    if (const std::string problem = FolderProblem(filePath); !failure.empty() && !problem.empty()) {
        return subject + ". " + problem;
    }
    if (!failure.empty()) {
        return subject + " and cannot be replaced (" + failure +
               "): progress will not be kept. The file is " + filePath + ".";
    }
    const std::string what =
        rows == 0 ? ": nothing could be read from it, so a new save was started. "
                  : ": what could be read (" + Entries(rows) + ") is kept in a new save file. ";
    return subject + what + "The old file is kept as " + copy + ".";
}

StoreOpener::Outcome Recover(const std::string& filePath, int code, const std::string& reason) {
    Rows rows;
    std::string readError;
    const bool readable = StoreOpener::ReadRows(filePath, rows, &readError);
    const std::string detail = reason + (readable ? "" : "; no rows could be read: " + readError);

    const std::string copy = FreeDamagedCopyPath(filePath);
    std::string error;
    bool copied = CopyFile(filePath, copy, error);
    std::error_code sizeError;
    // An empty log holds nothing of the player's; only one with frames in it goes with the copy.
    if (copied && Exists(filePath + "-wal") && fs::file_size(filePath + "-wal", sizeError) > 0) {
        copied = CopyFile(filePath + "-wal", copy + "-wal", error);
    }
    const std::string rebuilding = filePath + ".rebuilding";
    bool rebuilt = copied && BuildStoreFile(rebuilding, rows, error);
    if (rebuilt) {
        // The old log belongs to the damaged file and would be replayed onto the new one.
        RemoveIfThere(filePath + "-wal");
        RemoveIfThere(filePath + "-shm");
        std::error_code renameError;
        fs::rename(rebuilding, filePath, renameError);
        rebuilt = !renameError;
        error = renameError.message();
        SyncFolder(FolderOf(filePath));
    }
    std::unique_ptr<SqliteKeyValueStore> store =
        rebuilt ? SqliteKeyValueStore::Open(filePath, &error) : nullptr;
    if (!store) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            RemoveIfThere(rebuilding + suffix);
        }
        return FallBackToMemory(filePath, RecoveryNotice(filePath, code, rows.size(), {}, error),
                                detail + "; replacing it failed: " + error, rows, readable);
    }
    StoreOpener::Outcome outcome;
    outcome.store = std::move(store);
    outcome.condition = StoreOpener::Condition::Recovered;
    outcome.damagedCopy = copy;
    outcome.rowsRead = rows.size();
    outcome.notice = RecoveryNotice(filePath, code, rows.size(), copy, {});
    outcome.detail =
        detail + "; copied aside as " + copy + ", " + Entries(rows.size()) + " recovered into " + filePath;
    return outcome;
}

} // namespace

StoreOpener::Outcome StoreOpener::Open(const std::string& filePath) {
    std::string error;
    int code = SQLITE_OK;
    std::unique_ptr<SqliteKeyValueStore> store = SqliteKeyValueStore::Open(filePath, &error, &code);
    if (store) {
        Outcome outcome;
        outcome.store = std::move(store);
        return outcome;
    }
    const int primary = code & 0xFF;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
        return Recover(filePath, primary, error);
    }
    Rows rows;
    std::string readError;
    bool damaged = false;
    const bool readable = Exists(filePath) && ReadRows(filePath, rows, &readError, &damaged);
    // Damage found only by the read-only look is still the first thing the player hears of.
    const std::string notice =
        (damaged ? "Your save file is damaged. " : "") + NotWritableNotice(filePath, primary, error);
    return FallBackToMemory(filePath, notice, damaged ? error + "; the file is damaged" : error, rows,
                            readable);
}

bool StoreOpener::ReadRows(const std::string& filePath, Rows& rows, std::string* error, bool* damaged) {
    std::string reason = "cannot open " + filePath;
    bool found = false;
    if (DatabasePtr database = OpenReadOnly(filePath, 0);
        database && ScanRows(database.get(), rows, reason, found)) {
        if (damaged) {
            *damaged = found;
        }
        return true;
    }
    if (DatabasePtr database = OpenReadOnly(ImmutableUri(filePath), SQLITE_OPEN_URI);
        database && ScanRows(database.get(), rows, reason, found)) {
        if (damaged) {
            *damaged = found;
        }
        return true;
    }
    if (error) {
        *error = reason;
    }
    return false;
}

} // namespace engine
