/*
 * Serves accounts, profiles, player records, title data and currency from a local SQLite database.
 * The constructor opens it and loads the title texts; after that each operation asks Unavailable
 * first, runs its SQL at once on the calling thread and passes the outcome to Answer, which queues
 * the callback. A successful login sets playerId, and the display name, inventory and data writes
 * apply to that player. Failures borrow HTTP codes for bad requests, missing logins and missing
 * rows, and use 0 when the database itself fails.
 */
#include "engine/backend/EmbeddedBackend.h"

#include "engine/backend/DeviceId.h"
#include "engine/backend/MainThreadQueue.h"
#include "engine/log/Debug.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Runs at every open, so each table is made only if absent and existing rows stay. The two-column
// primary keys are what let INSERT OR REPLACE overwrite a record instead of adding a second one.
// recharge_s may be NULL, for a currency that does not recharge.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS devices(device_id TEXT PRIMARY KEY, player_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS players(player_id TEXT PRIMARY KEY, display_name TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS player_data(player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
    updated_utc TEXT NOT NULL, PRIMARY KEY(player_id, key));
CREATE TABLE IF NOT EXISTS title_data(label TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
    PRIMARY KEY(label, key));
CREATE TABLE IF NOT EXISTS currency(player_id TEXT NOT NULL, code TEXT NOT NULL, balance INTEGER NOT NULL,
    recharge_s INTEGER, PRIMARY KEY(player_id, code));
)";

// One prepared statement with its values bound in order; finalized however the use ends.
class Statement {
public:
    // A failed prepare leaves statement null. Bind then does nothing and Step reports
    // SQLITE_ERROR, so callers can chain the calls and check only the last result.
    Statement(sqlite3* database, const char* sql) : database(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
            statement = nullptr;
        }
    }
    // Finalizing a null statement does nothing, so a failed prepare needs no special case. Copying
    // is forbidden because two copies would finalize the same statement.
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(const std::string& text) {
        if (statement != nullptr) {
            // SQLite numbers parameters from 1, hence the increment before use. SQLITE_TRANSIENT
            // makes SQLite copy the text, so a temporary string may be bound.
            sqlite3_bind_text64(statement, ++bound, text.c_str(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return statement != nullptr ? sqlite3_step(statement) : SQLITE_ERROR; }
    // For statements that return no rows; a SELECT that finds a row counts as failed here.
    bool Run() { return Step() == SQLITE_DONE; }
    // Valid only after Step returned SQLITE_ROW. The length comes from SQLite, so text with
    // embedded zero bytes stays whole, and NULL becomes an empty string.
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text != nullptr
                   ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                   : std::string{};
    }
    long long Integer(int column) const { return sqlite3_column_int64(statement, column); }
    bool IsNull(int column) const { return sqlite3_column_type(statement, column) == SQLITE_NULL; }
    // The message belongs to the connection, not to this statement, so it must be read before
    // another call on the database replaces it.
    std::string Error() const { return sqlite3_errmsg(database); }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
    int bound = 0;
};

// Runs all statements in the text, which is how the whole Schema goes through one call. Rows are
// ignored.
bool Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The fields are zero-padded and run from year to second, so comparing two of these texts also
// compares their times.
std::string NowUtc() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// The callback and result move into the queued task, so neither depends on the operation's locals
// by the time it runs. Without a callback the result is dropped, but the operation's work has
// still been done.
template <class T> void Answer(BackendClient::Callback<T> callback, BackendResult<T> result) {
    if (!callback) {
        return;
    }
    MainThreadQueue::Post([callback = std::move(callback), result = std::move(result)] { callback(result); });
}

} // namespace

// Does not throw when the database cannot be opened: the object stays usable and every operation
// answers with the stored openError. An empty folder path skips the title data.
EmbeddedBackend::EmbeddedBackend(const std::filesystem::path& databasePath,
                                 const std::filesystem::path& titleDataFolder, std::string titleDataLabel) {
    if (Open(databasePath) && !titleDataFolder.empty()) {
        SeedTitleData(titleDataFolder, titleDataLabel);
    }
}

EmbeddedBackend::~EmbeddedBackend() {
    sqlite3_close(database);
}

// Each step runs only if the one before succeeded, so openError names the first failure.
bool EmbeddedBackend::Open(const std::filesystem::path& path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &database, flags, nullptr) != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and the message is read from it;
        // a null handle means it could not be allocated.
        openError = "the embedded backend cannot open " + path.string() + ": " +
                    (database != nullptr ? sqlite3_errmsg(database) : "out of memory");
    } else if (!Execute(database, "PRAGMA journal_mode=WAL") && path != ":memory:") {
        openError = "the embedded backend cannot use " + path.string() + ": " + sqlite3_errmsg(database);
    } else if (!Execute(database, Schema)) {
        openError = "the embedded backend cannot set up " + path.string() + ": " + sqlite3_errmsg(database);
    }
    if (!openError.empty()) {
        Debug::LogError(openError);
        // The handle of a failed open must be closed as well. Setting it to null is what
        // Unavailable later tests, and it makes the destructor's close harmless.
        sqlite3_close(database);
        database = nullptr;
        return false;
    }
    return true;
}

// Each .txt file becomes one row with its stem as the key: season.txt is stored under "season".
// Files replace rows of the same label and key at every start, but a row whose file has gone is
// not deleted.
void EmbeddedBackend::SeedTitleData(const std::filesystem::path& folder, const std::string& label) {
    std::error_code code;
    if (!std::filesystem::is_directory(folder, code)) {
        Debug::LogWarning("no title data folder at " + folder.string());
        return;
    }
    // One transaction around the loop saves a separate commit for every file.
    Execute(database, "BEGIN");
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        Statement insert(database, "INSERT OR REPLACE INTO title_data(label, key, value) VALUES(?, ?, ?)");
        if (!insert.Bind(label).Bind(entry.path().stem().string()).Bind(text.str()).Run()) {
            Debug::LogError("title data " + entry.path().string() +
                            " could not be stored: " + insert.Error());
        }
    }
    Execute(database, "COMMIT");
}

// Every operation calls this once, before anything else, so each injected failure uses up exactly
// one operation. Injected failures come first and therefore also work when the database did not
// open.
std::optional<BackendError> EmbeddedBackend::Unavailable() {
    if (failuresToInject > 0) {
        --failuresToInject;
        return BackendError{0, "the backend cannot be reached"};
    }
    if (database == nullptr) {
        return BackendError{0, openError};
    }
    return std::nullopt;
}

void EmbeddedBackend::LoginWithDeviceId(const DeviceLogin& login, Callback<LoginResult> callback) {
    if (auto error = Unavailable()) {
        return Answer(std::move(callback), BackendResult<LoginResult>::Failure(error->code, error->message));
    }
    if (login.deviceId.empty()) {
        return Answer(std::move(callback), BackendResult<LoginResult>::Failure(400, "no device id"));
    }
    Statement find(database, "SELECT player_id FROM devices WHERE device_id = ?");
    find.Bind(login.deviceId);
    // A known device logs in whatever createAccount says; the flag matters only when no row is
    // found.
    if (find.Step() == SQLITE_ROW) {
        playerId = find.Text(0);
        return Answer(std::move(callback), BackendResult<LoginResult>::Success({playerId, false}));
    }
    if (!login.createAccount) {
        return Answer(std::move(callback),
                      BackendResult<LoginResult>::Failure(404, "no account for this device"));
    }
    const std::string newPlayer = DeviceId::NewRandomId();
    // The device and player rows go in together, so a device never points to a player whose insert
    // failed.
    Execute(database, "BEGIN");
    Statement device(database, "INSERT INTO devices(device_id, player_id) VALUES(?, ?)");
    Statement player(database, "INSERT INTO players(player_id) VALUES(?)");
    if (!device.Bind(login.deviceId).Bind(newPlayer).Run() || !player.Bind(newPlayer).Run()) {
        // The reason is taken before ROLLBACK, which would overwrite the connection's message.
        // Both statements share the connection, so device.Error() also describes a failed player
        // insert.
        const std::string reason = "the account could not be made: " + device.Error();
        Execute(database, "ROLLBACK");
        return Answer(std::move(callback), BackendResult<LoginResult>::Failure(0, reason));
    }
    Execute(database, "COMMIT");
    // Set only after the inserts, so a failed creation leaves the earlier login state as it was.
    playerId = newPlayer;
    Answer(std::move(callback), BackendResult<LoginResult>::Success({playerId, true}));
}

// Needs no login and accepts any player's id.
void EmbeddedBackend::GetPlayerProfile(const std::string& id, Callback<PlayerProfile> callback) {
    if (auto error = Unavailable()) {
        return Answer(std::move(callback),
                      BackendResult<PlayerProfile>::Failure(error->code, error->message));
    }
    Statement find(database, "SELECT display_name FROM players WHERE player_id = ?");
    find.Bind(id);
    if (find.Step() != SQLITE_ROW) {
        return Answer(std::move(callback), BackendResult<PlayerProfile>::Failure(404, "no such player"));
    }
    Answer(std::move(callback), BackendResult<PlayerProfile>::Success({id, find.Text(0)}));
}

void EmbeddedBackend::UpdateDisplayName(const std::string& displayName, Callback<std::string> callback) {
    if (auto error = Unavailable()) {
        return Answer(std::move(callback), BackendResult<std::string>::Failure(error->code, error->message));
    }
    if (!IsLoggedIn()) {
        return Answer(std::move(callback), BackendResult<std::string>::Failure(401, "not logged in"));
    }
    Statement update(database, "UPDATE players SET display_name = ? WHERE player_id = ?");
    if (!update.Bind(displayName).Bind(playerId).Run()) {
        return Answer(std::move(callback), BackendResult<std::string>::Failure(0, update.Error()));
    }
    Answer(std::move(callback), BackendResult<std::string>::Success(displayName));
}

void EmbeddedBackend::GetInventory(Callback<VirtualCurrencyInventory> callback) {
    if (auto error = Unavailable()) {
        return Answer(std::move(callback),
                      BackendResult<VirtualCurrencyInventory>::Failure(error->code, error->message));
    }
    if (!IsLoggedIn()) {
        return Answer(std::move(callback),
                      BackendResult<VirtualCurrencyInventory>::Failure(401, "not logged in"));
    }
    VirtualCurrencyInventory inventory;
    Statement list(database, "SELECT code, balance, recharge_s FROM currency WHERE player_id = ?");
    list.Bind(playerId);
    while (list.Step() == SQLITE_ROW) {
        inventory.balances[list.Text(0)] = list.Integer(1);
        // A NULL recharge leaves the currency out of rechargeSeconds, so a caller can tell "does
        // not recharge" from 0 seconds. Its balance is still listed.
        if (!list.IsNull(2)) {
            inventory.rechargeSeconds[list.Text(0)] = list.Integer(2);
        }
    }
    Answer(std::move(callback), BackendResult<VirtualCurrencyInventory>::Success(std::move(inventory)));
}

// All records are written or none: the first failure rolls back those before it. An empty map
// still succeeds.
void EmbeddedBackend::UpdatePlayerData(std::map<std::string, std::string> records,
                                       Callback<BackendDone> callback) {
    if (auto error = Unavailable()) {
        return Answer(std::move(callback), BackendResult<BackendDone>::Failure(error->code, error->message));
    }
    if (!IsLoggedIn()) {
        return Answer(std::move(callback), BackendResult<BackendDone>::Failure(401, "not logged in"));
    }
    // Taken once, so all records of one save carry the same time.
    const std::string now = NowUtc();
    Execute(database, "BEGIN");
    for (const auto& [key, value] : records) {
        Statement write(database, "INSERT OR REPLACE INTO player_data(player_id, key, value, updated_utc) "
                                  "VALUES(?, ?, ?, ?)");
        if (!write.Bind(playerId).Bind(key).Bind(value).Bind(now).Run()) {
            const std::string reason = "the player data could not be written: " + write.Error();
            Execute(database, "ROLLBACK");
            return Answer(std::move(callback), BackendResult<BackendDone>::Failure(0, reason));
        }
    }
    // The writes last only if COMMIT succeeds, so success is reported after it, and a failed
    // commit is rolled back to leave no transaction open for the next operation.
    if (!Execute(database, "COMMIT")) {
        const std::string reason =
            std::string("the player data could not be written: ") + sqlite3_errmsg(database);
        Execute(database, "ROLLBACK");
        return Answer(std::move(callback), BackendResult<BackendDone>::Failure(0, reason));
    }
    Answer(std::move(callback), BackendResult<BackendDone>::Success({}));
}

// Requires a login but reads the id it is given, which need not be the logged-in player's. A
// player without records gets an empty map, not an error.
void EmbeddedBackend::GetPlayerData(const std::string& id, Callback<PlayerData> callback) {
    if (auto error = Unavailable()) {
        return Answer(std::move(callback), BackendResult<PlayerData>::Failure(error->code, error->message));
    }
    if (!IsLoggedIn()) {
        return Answer(std::move(callback), BackendResult<PlayerData>::Failure(401, "not logged in"));
    }
    PlayerData data;
    Statement list(database, "SELECT key, value, updated_utc FROM player_data WHERE player_id = ?");
    list.Bind(id);
    while (list.Step() == SQLITE_ROW) {
        data[list.Text(0)] = PlayerDataRecord{list.Text(1), list.Text(2)};
    }
    Answer(std::move(callback), BackendResult<PlayerData>::Success(std::move(data)));
}

void EmbeddedBackend::GetTitleData(std::vector<std::string> keys, std::string label,
                                   Callback<TitleData> callback) {
    if (auto error = Unavailable()) {
        return Answer(std::move(callback), BackendResult<TitleData>::Failure(error->code, error->message));
    }
    TitleData data;
    for (const std::string& key : keys) {
        // The labelled value first, the unlabelled one where the label has none.
        Statement find(database, "SELECT value FROM title_data WHERE key = ? AND label IN (?, '') "
                                 "ORDER BY label = '' LIMIT 1");
        // The order of the binds must follow the question marks in the SQL: key first, then label.
        find.Bind(key).Bind(label);
        // A key without a row is left out of the answer and the call still succeeds, so callers
        // must check for each key.
        if (find.Step() == SQLITE_ROW) {
            data[key] = find.Text(0);
        }
    }
    Answer(std::move(callback), BackendResult<TitleData>::Success(std::move(data)));
}

} // namespace engine
