/*
 * Checks the behaviour that key-value stores share and the promises that the SQLite backend makes
 * on its own. The contract tests talk to the KeyValueStore interface and run once on the memory
 * store and once on the SQLite store, with a new store in a new temporary folder each time. The
 * remaining tests cover what a file brings with it: values that survive a reopen, the database as
 * a plain SQLite connection sees it, files that must be refused, and finished writes that outlive
 * a killed process.
 */
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::MemoryKeyValueStore;
using engine::SqliteKeyValueStore;

namespace {

// A fresh folder per test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "zentavo-kv-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // With an error code remove_all reports file errors instead of throwing them; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string File(const std::string& name) const { return (path / name).string(); }

    fs::path path;
};

std::unique_ptr<SqliteKeyValueStore> OpenOrFail(const std::string& file) {
    std::string error;
    auto store = SqliteKeyValueStore::Open(file, &error);
    // ASSERT macros return without a value and so cannot be used in a function that returns one.
    // After a failure here the caller still receives null.
    EXPECT_NE(store, nullptr) << error;
    return store;
}

// Both backends must behave the same, so the behaviour is written once and run on each.
struct Backend {
    const char* name;
    // The folder is passed in so that a backend with a file keeps it inside the test's own folder;
    // the memory backend ignores it.
    std::function<std::unique_ptr<KeyValueStore>(const TempFolder&)> make;
};

class KeyValueStoreContract : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { store = GetParam().make(folder); }

    // Must stay declared before `store`: members are destroyed in reverse order, so the store
    // closes its file before the folder is deleted.
    TempFolder folder;
    std::unique_ptr<KeyValueStore> store;
};

TEST_P(KeyValueStoreContract, MissingKeysGiveTheFallback) {
    EXPECT_FALSE(store->HasKey("absent"));
    EXPECT_EQ(store->GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(store->GetInt("absent", 7), 7);
    EXPECT_EQ(store->GetFloat("absent", 2.5f), 2.5f);
    // Deleting a key that is not there counts as success, since the key is absent afterwards
    // either way.
    EXPECT_TRUE(store->DeleteKey("absent"));
}

TEST_P(KeyValueStoreContract, SetOverwriteAndDelete) {
    ASSERT_TRUE(store->SetString("name", "first"));
    ASSERT_TRUE(store->SetString("name", "second"));
    ASSERT_TRUE(store->SetString("other", "kept"));
    EXPECT_EQ(store->GetString("name", "fallback"), "second");

    ASSERT_TRUE(store->DeleteKey("name"));
    EXPECT_FALSE(store->HasKey("name"));
    EXPECT_EQ(store->GetString("other"), "kept");

    ASSERT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->HasKey("other"));
    EXPECT_EQ(store->LastError(), "");
}

TEST_P(KeyValueStoreContract, EmptyValueIsAValueNotAMissingKey) {
    ASSERT_TRUE(store->SetString("blank", ""));
    EXPECT_TRUE(store->HasKey("blank"));
    EXPECT_EQ(store->GetString("blank", "fallback"), "");
}

TEST_P(KeyValueStoreContract, KeysAndValuesAreStoredVerbatim) {
    // Each text serves as a key and, behind a prefix, as a value; the empty text is a valid key
    // too. The quotes and SQL fragments would break or change a statement built by joining
    // strings, and "?1 ?2 :name" looks like SQL parameters.
    const std::string texts[] = {
        "",
        "it's",
        "\"double\"",
        "'); DROP TABLE kv; --",
        "Robert'); DELETE FROM kv WHERE ('1'='1",
        "percent % and underscore _",
        "line\nbreak\ttab",
        "naïve café",
        "車の名前",
        "emoji 🏎️",
        "?1 ?2 :name @x $y",
        std::string(5000, 'k'),
    };
    for (const std::string& text : texts) {
        ASSERT_TRUE(store->SetString(text, "value of " + text)) << text;
    }
    // Reading starts after the last text is stored, so a key that overwrote another one, or a
    // fragment that ran as SQL, shows up here.
    for (const std::string& text : texts) {
        EXPECT_TRUE(store->HasKey(text)) << text;
        EXPECT_EQ(store->GetString(text, "missing"), "value of " + text) << text;
    }
    // Keys that differ only in case or by a wildcard are distinct keys.
    ASSERT_TRUE(store->SetString("Case", "upper"));
    ASSERT_TRUE(store->SetString("case", "lower"));
    EXPECT_EQ(store->GetString("Case"), "upper");
    // As an SQL LIKE pattern "percent %" would match the stored "percent % and underscore _". Keys
    // have to be compared exactly, so this one is missing.
    EXPECT_FALSE(store->HasKey("percent %"));
    ASSERT_TRUE(store->DeleteKey("percent % and underscore _"));
    EXPECT_TRUE(store->HasKey("'); DROP TABLE kv; --"));
}

TEST_P(KeyValueStoreContract, LookupTellsAMissingKeyFromAnEmptyValueAndKeysListByPrefix) {
    ASSERT_TRUE(store->SetString("Cars", ""));
    // The later time is stored first, so the expected list below proves that keys come back sorted
    // and not in order of insertion.
    ASSERT_TRUE(store->SetString("Cars.corrupt-20261230-101500", "b"));
    ASSERT_TRUE(store->SetString("Cars.corrupt-20261230-101459", "a"));
    ASSERT_TRUE(store->SetString("Cars.corrupted", "c"));

    const engine::KeyLookup empty = store->Lookup("Cars");
    EXPECT_TRUE(empty.found());
    EXPECT_EQ(empty.value, "");
    const engine::KeyLookup missing = store->Lookup("Garage");
    EXPECT_EQ(missing.status, engine::KeyLookup::Status::Missing);
    // A missing key is a normal answer. A caller can tell it from a failed read, which GetString
    // with its fallback does not show.
    EXPECT_FALSE(missing.failed());

    const std::vector<std::string> expected = {"Cars.corrupt-20261230-101459",
                                               "Cars.corrupt-20261230-101500"};
    EXPECT_EQ(store->KeysStartingWith("Cars.corrupt-"), expected);
    // Without the hyphen the prefix also covers "Cars.corrupted", which makes three. The empty
    // prefix matches all four keys, among them "Cars" with its empty value.
    EXPECT_EQ(store->KeysStartingWith("Cars.corrupt").size(), 3u);
    EXPECT_TRUE(store->KeysStartingWith("Tutorial").empty());
    EXPECT_EQ(store->KeysStartingWith("").size(), 4u);
}

TEST_P(KeyValueStoreContract, NumbersRoundTripExactly) {
    const int ints[] = {
        0, 1, -1, 123456789, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // The fallback 42 is not among the values, so a read that fails cannot pass by accident. The
    // float loop uses the same trick.
    for (const int value : ints) {
        ASSERT_TRUE(store->SetInt("int", value));
        EXPECT_EQ(store->GetInt("int", 42), value);
    }
    // The comparison is exact, so a store that keeps text needs up to nine significant digits:
    // with six, 123456.789f would come back as 123457. The largest and the smallest positive float
    // test the ends of the parser's range.
    const float floats[] = {0.0f,
                            -0.5f,
                            0.1f,
                            3.0625f,
                            1e-30f,
                            123456.789f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min()};
    for (const float value : floats) {
        ASSERT_TRUE(store->SetFloat("float", value));
        EXPECT_EQ(store->GetFloat("float", 42.0f), value);
    }
    ASSERT_TRUE(store->SetFloat("float", std::numeric_limits<float>::infinity()));
    EXPECT_EQ(store->GetFloat("float"), std::numeric_limits<float>::infinity());
}

TEST_P(KeyValueStoreContract, TextOfTheWrongKindReadsAsTheFallback) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    };
    // The fallback is 9 for both kinds. The whole text must be a number: "12abc" and " 12" fall
    // back. "2.5" and "1e3" are floats but not ints, and "99999999999" is too large for a 32-bit
    // int, yet still reads as a float.
    const Case cases[] = {
        {"12", 12, 12.0f},   {"-3", -3, -3.0f},  {"2.5", 9, 2.5f}, {"abc", 9, 9.0f},
        {"", 9, 9.0f},       {"12abc", 9, 9.0f}, {" 12", 9, 9.0f}, {"99999999999", 9, 99999999999.0f},
        {"1e3", 9, 1000.0f}, {"0x10", 9, 9.0f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(store->SetString("value", c.text));
        EXPECT_EQ(store->GetInt("value", 9), c.asInt) << c.text;
        EXPECT_EQ(store->GetFloat("value", 9.0f), c.asFloat) << c.text;
    }
    // A key holds one value whatever its kind: the number replaces the text and can be read back
    // as text.
    ASSERT_TRUE(store->SetInt("value", 5));
    EXPECT_EQ(store->GetString("value"), "5");
}

// The function at the end names each run after its backend, as in
// Backends/KeyValueStoreContract.NumbersRoundTripExactly/Sqlite. GoogleTest needs these names to
// be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Backends, KeyValueStoreContract,
    ::testing::Values(Backend{"Memory",
                              [](const TempFolder&) -> std::unique_ptr<KeyValueStore> {
                                  return std::make_unique<MemoryKeyValueStore>();
                              }},
                      Backend{"Sqlite",
                              [](const TempFolder& folder) -> std::unique_ptr<KeyValueStore> {
                                  return OpenOrFail(folder.File("prefs.sqlite3"));
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteKeyValueStore, ValuesSurviveCloseAndReopen) {
    const TempFolder folder;
    const std::string file = folder.File("prefs.sqlite3");
    {
        auto store = OpenOrFail(file);
        ASSERT_TRUE(store->SetString("sv", "{\"a\":1}"));
        ASSERT_TRUE(store->SetInt("level", -12));
        ASSERT_TRUE(store->SetFloat("volume", 0.35f));
        ASSERT_TRUE(store->SetString("gone", "x"));
        ASSERT_TRUE(store->DeleteKey("gone"));
    }
    auto store = OpenOrFail(file);
    EXPECT_EQ(store->GetString("sv"), "{\"a\":1}");
    EXPECT_EQ(store->GetInt("level"), -12);
    EXPECT_EQ(store->GetFloat("volume"), 0.35f);
    EXPECT_FALSE(store->HasKey("gone"));

    ASSERT_TRUE(store->DeleteAll());
    // Closes the store first, so the next line learns from the file, not from an open connection,
    // that the delete lasted.
    store.reset();
    EXPECT_FALSE(OpenOrFail(file)->HasKey("sv"));
}

TEST(SqliteKeyValueStore, FileHoldsOneKvTableInWriteAheadMode) {
    const TempFolder folder;
    const std::string file = folder.File("prefs.sqlite3");
    {
        auto store = OpenOrFail(file);
        ASSERT_TRUE(store->SetString("key", "value"));
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Gives the first column of the first row, or an empty string when the statement fails or
    // finds nothing, so that a failure shows up as a mismatch in the checks below.
    const auto firstText = [raw](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        std::string text;
        if (sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // SQLite owns this text and frees it in sqlite3_finalize, so it is copied into a
            // std::string before that call.
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        return text;
    };
    // Write-ahead mode is recorded in the database file, which is why a separate connection sees
    // it after the store is closed.
    EXPECT_EQ(firstText("PRAGMA journal_mode"), "wal");
    // group_concat joins names with commas, so a second table would give something like
    // "kv,other".
    EXPECT_EQ(firstText("SELECT group_concat(name) FROM sqlite_master WHERE type = 'table'"), "kv");
    EXPECT_EQ(firstText("SELECT value FROM kv WHERE key = 'key'"), "value");
    sqlite3_close(raw);
}

TEST(SqliteKeyValueStore, OpenFailsWithAReasonOnFilesThatAreNotStores) {
    const TempFolder folder;
    const std::string garbage = folder.File("garbage.sqlite3");
    {
        std::FILE* out = std::fopen(garbage.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        const std::string junk(4096, 'x');
        std::fwrite(junk.data(), 1, junk.size(), out);
        std::fclose(out);
    }
    // Three ways to fail: content that is no database, a parent folder that does not exist, and a
    // path that is itself a folder. Each must return null with a reason that names the path.
    const std::string cases[] = {garbage, folder.File("missing-folder/prefs.sqlite3"), folder.path.string()};
    for (const std::string& file : cases) {
        std::string error;
        EXPECT_EQ(SqliteKeyValueStore::Open(file, &error), nullptr) << file;
        EXPECT_NE(error.find(file), std::string::npos) << error;
    }
}

// A write that has returned must be on disk even when the process dies the next instant: the child reports
// each finished set through a pipe and is killed without warning after one of them.
TEST(SqliteKeyValueStore, ProcessKilledRightAfterSetLosesNothing) {
    const TempFolder folder;
    const std::string file = folder.File("prefs.sqlite3");
    // The rounds share one file, so the keys carry the round's number; otherwise rows from an
    // earlier round could hide a loss.
    for (const int killAfter : {1, 5, 20}) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            auto store = SqliteKeyValueStore::Open(file);
            for (int i = 0; store && i < 1000; ++i) {
                const std::string key = "run" + std::to_string(killAfter) + "-" + std::to_string(i);
                // The index goes into the pipe only after SetString has returned true, so each
                // index the parent reads stands for a write reported as finished.
                if (!store->SetString(key, std::string(100, 'a' + i % 26)) ||
                    write(pipeFds[1], &i, sizeof(i)) != sizeof(i)) {
                    break;
                }
            }
            // Ends the child without running destructors or the rest of the test program. Getting
            // here at all makes the WIFSIGNALED check fail.
            _exit(1);
        }
        // The parent has to give up its own write end, or read would wait forever instead of
        // reporting the end of the data if the child stopped early.
        close(pipeFds[1]);
        int done = -1;
        // `done` is the last index read, so done + 1 is the count: for killAfter 5 the loop takes
        // 0 to 4 and stops. The child may have got further, but those rows are not checked.
        while (done + 1 < killAfter && read(pipeFds[0], &done, sizeof(done)) == sizeof(done)) {
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
        ASSERT_EQ(done + 1, killAfter);

        // waitpid has returned, so the child and its file locks are gone. It never closed the
        // store, so this opening has to cope with whatever the killed process left behind.
        auto store = OpenOrFail(file);
        for (int i = 0; i <= done; ++i) {
            const std::string key = "run" + std::to_string(killAfter) + "-" + std::to_string(i);
            EXPECT_EQ(store->GetString(key, "lost"), std::string(100, 'a' + i % 26)) << key;
        }
    }
}

} // namespace
