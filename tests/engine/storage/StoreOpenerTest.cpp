/*
 * Checks how StoreOpener::Open deals with a store file that is sound, damaged, read-only or in a
 * folder that does not exist. The fixture builds and closes a SQLite store of known rows; a test
 * may then harm its bytes or permissions, and judges the outcome by its condition, its notice and
 * the rows still readable. KeyOf and ValueOf derive each row from its index, so a recovered row
 * can be checked without a saved copy. The read-only cases open the store in a child process
 * without root rights, which sends its findings back as text through a pipe.
 */
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/storage/StoreOpener.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::SqliteKeyValueStore;
using engine::StoreOpener;
using Condition = StoreOpener::Condition;

namespace {

constexpr int RowCount = 60;
// SQLite's default page size. ZeroPage and FirstTableLeaf turn page numbers into file offsets with
// it, so it has to match the page size of the stores under test.
constexpr std::size_t PageSize = 4096;

std::string KeyOf(int index) {
    return "Database" + std::to_string(index);
}

// Values long enough that the table and its key index span several pages, as a real profile does.
std::string ValueOf(int index) {
    // Row 27 gets 300 times 'b', since 27 % 26 is 1. A value is about 317 bytes long, so 60 rows
    // come to roughly 19 KB, or about five pages.
    return R"({"n":)" + std::to_string(index) + R"(,"pad":")" + std::string(300, 'a' + index % 26) + R"("})";
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, std::uint64_t offset, const std::string& bytes) {
    // Opening for both reading and writing keeps the existing content; writing alone would empty
    // the file. The file must already exist.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// SQLite stores the numbers in its page structures with the highest byte first: the bytes 0x0f
// 0xa0 give 15 * 256 + 160 = 4000. The cast to unsigned char keeps bytes from 0x80 upwards from
// turning negative and filling the upper bits.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int index = 0; index < size; ++index) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(index)]);
    }
    return value;
}

// A fresh folder holding a closed store of RowCount rows (its log folded into the file).
class DamagedStore : public ::testing::Test {
public:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zentavo-store-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        file = folder / "prefs.sqlite3";
        auto store = SqliteKeyValueStore::Open(file.string());
        ASSERT_NE(store, nullptr);
        for (int index = 0; index < RowCount; ++index) {
            ASSERT_TRUE(store->SetString(KeyOf(index), ValueOf(index)));
        }
        // Closing the last connection moves the write-ahead log into the main file and deletes the
        // log. The next check makes sure of it, as a remaining log could supply the very pages
        // that a test damages.
        store.reset();
        ASSERT_FALSE(fs::exists(file.string() + "-wal"));
    }
    // A test may have taken write permission from the folder, and without it an ordinary user
    // could not delete the files inside.
    void TearDown() override {
        ::chmod(folder.c_str(), 0700);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The first page of the table or index `name`, read from the schema.
    std::uint32_t RootPage(const std::string& name) const {
        sqlite3* database = nullptr;
        // Immutable: the look leaves no lock or log files beside the store.
        const std::string uri = "file:" + file.string() + "?immutable=1";
        // The URI flag is needed for SQLite to read the "file:" prefix and the immutable setting;
        // without it the whole string would be taken as a file name.
        sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &statement,
                           nullptr);
        sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        // Zero stands for "no such table or index". SQLite counts pages from 1, so it cannot be
        // mistaken for a real page, and ZeroPage rejects it.
        const std::uint32_t page = sqlite3_step(statement) == SQLITE_ROW
                                       ? static_cast<std::uint32_t>(sqlite3_column_int(statement, 0))
                                       : 0;
        sqlite3_finalize(statement);
        sqlite3_close(database);
        return page;
    }

    void ZeroPage(std::uint32_t page) const {
        // Page 1 holds the file header and the schema, so clearing it would test a different kind
        // of damage. The check also stops a 0 from RootPage, for which page - 1 would wrap around.
        // Page 3, for example, starts at byte 8192.
        ASSERT_GT(page, 1u);
        WriteBytes(file, (page - 1) * PageSize, std::string(PageSize, '\0'));
    }

    // The first leaf under the table's root: the rows with the lowest ids.
    std::uint32_t FirstTableLeaf() const {
        const std::string bytes = ReadBytes(file);
        const std::size_t root = (RootPage("kv") - 1) * PageSize;
        // The type byte 0x05 marks an inner page of a table, one that points to other pages. A
        // table that fitted on one page would have a leaf as its root, and there would be no child
        // to find.
        EXPECT_EQ(static_cast<unsigned char>(bytes[root]), 0x05) << "the table fits one page";
        // The header of an inner page takes 12 bytes, followed by two-byte offsets to its cells in
        // key order. Each cell begins with the four-byte number of its child page, so the first
        // cell leads to the lowest ids. Offsets count from the start of the page.
        const std::uint32_t firstCell = BigEndian(bytes, root + 12, 2);
        return BigEndian(bytes, root + firstCell, 4);
    }

    std::map<std::string, std::string> RowsOf(engine::KeyValueStore& store) const {
        std::map<std::string, std::string> rows;
        for (int index = 0; index < RowCount; ++index) {
            // Lookup keeps a lost row apart from one with an empty value. Rows that are missing or
            // cannot be read are left out of the map.
            if (const engine::KeyLookup found = store.Lookup(KeyOf(index)); found.found()) {
                rows[KeyOf(index)] = found.value;
            }
        }
        return rows;
    }

    // Public, like the methods, because the Damage functions and OpenWithoutWriting work on the
    // fixture from outside the class.
    fs::path folder;
    fs::path file;
};

struct Damage {
    const char* name;
    std::function<void(DamagedStore&)> apply;
    bool isDatabase;       // whether the damaged file still is an SQLite file
    int fewestRowsKept;    // rows that must come back
    const char* toldWords; // part of what the player is told
};

class DamagedStoreTest : public DamagedStore, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsCopiedAsideAndWhatCanBeReadGoesIntoAFreshStore) {
    const Damage& damage = GetParam();
    damage.apply(*this);
    // Has to be read between the damage and the opening, because Open puts a fresh store at this
    // path.
    const std::string damagedBytes = ReadBytes(file);

    const StoreOpener::Outcome outcome = StoreOpener::Open(file.string());

    ASSERT_EQ(outcome.condition, Condition::Recovered) << outcome.detail;
    EXPECT_TRUE(outcome.persistent());
    EXPECT_NE(outcome.notice.find(damage.toldWords), std::string::npos) << outcome.notice;
    EXPECT_NE(outcome.notice.find(outcome.damagedCopy), std::string::npos) << "the player is told where";
    // The copy aside is the damaged file byte for byte, next to the store, named by time.
    EXPECT_EQ(fs::path(outcome.damagedCopy).parent_path(), folder);
    EXPECT_EQ(fs::path(outcome.damagedCopy).filename().string().rfind("prefs.sqlite3.damaged-", 0), 0u);
    EXPECT_EQ(ReadBytes(outcome.damagedCopy), damagedBytes);

    // Every recovered row is exactly what was stored, and at least the readable ones came back.
    const std::map<std::string, std::string> rows = RowsOf(*outcome.store);
    // A lower bound, because the number of rows lost depends on how SQLite laid out the pages. The
    // opener's own count must still match exactly what is found in the fresh store.
    EXPECT_GE(static_cast<int>(rows.size()), damage.fewestRowsKept);
    EXPECT_EQ(outcome.rowsRead, rows.size());
    for (const auto& [key, value] : rows) {
        // "Database" has eight letters, so the key "Database17" gives index 17, from which the
        // expected value is built again.
        EXPECT_EQ(value, ValueOf(std::stoi(key.substr(8)))) << key;
    }

    // The fresh store is sound and keeps what is written next, across a reopen.
    ASSERT_TRUE(outcome.store->SetString("after", "kept"));
    // `outcome` still holds the first store, so this opening is a second connection to the same
    // file and must find it sound nonetheless.
    const StoreOpener::Outcome reopened = StoreOpener::Open(file.string());
    EXPECT_EQ(reopened.condition, Condition::Sound) << reopened.detail;
    EXPECT_EQ(reopened.store->GetString("after"), "kept");
}

// The row counts follow from what is hit. Cutting 3000 bytes removes less than one page, and at
// least 30 of the 60 rows must return; half a file must still give 10. The index holds no values,
// so losing its page may cost no row at all. sqlite_autoindex_kv_1 is the name SQLite itself gives
// the index behind the table's key.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStoreTest,
    ::testing::Values(
        Damage{"TruncatedFile",
               [](DamagedStore& store) { fs::resize_file(store.file, fs::file_size(store.file) - 3000); },
               true, RowCount / 2, "is damaged"},
        Damage{"TruncatedToHalf",
               [](DamagedStore& store) { fs::resize_file(store.file, fs::file_size(store.file) / 2); }, true,
               RowCount / 6, "is damaged"},
        Damage{"ZeroedIndexPage",
               [](DamagedStore& store) { store.ZeroPage(store.RootPage("sqlite_autoindex_kv_1")); }, true,
               RowCount, "is damaged"},
        Damage{"ZeroedTablePage", [](DamagedStore& store) { store.ZeroPage(store.FirstTableLeaf()); }, true,
               RowCount / 2, "is damaged"},
        Damage{"NotADatabase",
               [](DamagedStore& store) {
                   std::ofstream(store.file, std::ios::binary | std::ios::trunc) << std::string(20000, 'x');
               },
               false, 0, "is not a save file"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// Runs `body` in a child process as an ordinary user (this test may run as root, for whom no folder is
// read-only), and gives back what it wrote to its pipe.
std::string RunAsOrdinaryUser(const fs::path& folder, const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (::geteuid() == 0) {
            constexpr uid_t Nobody = 65534;
            // The ordinary user must own the folder and its files, because mkdtemp made the folder
            // for its owner alone. This has to happen while the child is still root, as only root
            // may give files away.
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                (void)::chown(entry.path().c_str(), Nobody, Nobody);
            }
            (void)::chown(folder.c_str(), Nobody, Nobody);
            // The group is changed first: once the user id is no longer root, the process may not
            // change its group any more. If either call fails the child gives up, since root would
            // ignore the read-only permissions.
            if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) {
                ::_exit(2);
            }
        }
        const std::string answer = body();
        // The child ends with _exit right after this, so it neither runs the remaining tests nor
        // cleans up objects that belong to the parent. An incomplete write counts as a failure.
        const ssize_t written = ::write(pipeEnds[1], answer.data(), answer.size());
        ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 3);
    }
    ::close(pipeEnds[1]);
    std::string answer;
    char buffer[4096];
    // Reads until every write end is closed, which happens when the child exits. Reading comes
    // before waitpid because a child blocked on a full pipe would never end while the parent
    // waited for it.
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof(buffer))) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // "child failed" does not parse as a number, so OpenWithoutWriting is left with zero rows and
    // readBack false, and the tests that expect all rows fail.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? answer : "child failed";
}

// What a child that may not write the store's folder found there.
struct ReadOnlyOpening {
    int condition = -1;
    std::size_t rowsRead = 0;
    bool readBack = false;
    bool wrote = false;
    std::string notice;
};

// Opens the store as an ordinary user after taking write permission from `readOnly` (the folder or the file).
ReadOnlyOpening OpenWithoutWriting(const DamagedStore& store, const fs::path& readOnly) {
    // Mode 0555 still lets the folder be listed and entered, but nothing in it can be created,
    // renamed or deleted. Mode 0444 leaves the file readable only.
    EXPECT_EQ(::chmod(readOnly.c_str(), fs::is_directory(readOnly) ? 0555 : 0444), 0);
    // The body runs in a forked child with its own copy of memory, so anything it assigned to
    // captured variables would be lost to the parent. The findings therefore travel as text.
    const std::string answer = RunAsOrdinaryUser(store.folder, [&] {
        const StoreOpener::Outcome outcome = StoreOpener::Open(store.file.string());
        std::ostringstream out;
        // The order must match the extraction below. The notice comes last because it contains
        // spaces, and the condition is sent as an int because a scoped enum has no stream output.
        out << static_cast<int>(outcome.condition) << '\n'
            << outcome.rowsRead << '\n'
            << (outcome.store->GetString(KeyOf(7)) == ValueOf(7)) << '\n'
            << outcome.store->SetString("new", "in memory") << '\n'
            << outcome.notice;
        return out.str();
    });
    std::istringstream in(answer);
    ReadOnlyOpening opening;
    in >> opening.condition >> opening.rowsRead >> opening.readBack >> opening.wrote;
    // Skips the line end after the fourth field; without that getline would stop at once and give
    // an empty notice.
    std::getline(in >> std::ws, opening.notice);
    return opening;
}

TEST_F(DamagedStore, AReadOnlyFolderLoadsTheProgressAndSaysNothingWillBeKept) {
    const std::string before = ReadBytes(file);
    const ReadOnlyOpening opening = OpenWithoutWriting(*this, folder);
    EXPECT_EQ(opening.condition, static_cast<int>(Condition::ReadOnly)) << opening.notice;
    EXPECT_EQ(opening.rowsRead, static_cast<std::size_t>(RowCount));
    EXPECT_TRUE(opening.readBack);
    EXPECT_TRUE(opening.wrote) << "the game plays on in memory";
    EXPECT_EQ(opening.notice,
              "The save folder " + folder.string() +
                  " is read-only: progress will not be kept. The progress saved before is loaded.");
    EXPECT_EQ(ReadBytes(file), before) << "the file is left as it was";
    // The store itself is the single entry left: no log, lock or copy has appeared beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(DamagedStore, ADamagedStoreInAReadOnlyFolderIsReadAndLeftAsItIs) {
    // Only the index is destroyed and the table keeps its rows, which is why all 60 are still
    // expected below.
    ZeroPage(RootPage("sqlite_autoindex_kv_1"));
    const std::string before = ReadBytes(file);
    const ReadOnlyOpening opening = OpenWithoutWriting(*this, folder);
    EXPECT_EQ(opening.condition, static_cast<int>(Condition::ReadOnly)) << opening.notice;
    EXPECT_EQ(opening.rowsRead, static_cast<std::size_t>(RowCount));
    EXPECT_TRUE(opening.readBack);
    // Both problems are told in one notice, the damage first. No copy aside is mentioned, since
    // none can be made in this folder.
    EXPECT_EQ(opening.notice,
              "Your save file is damaged. The save folder " + folder.string() +
                  " is read-only: progress will not be kept. The progress saved before is loaded.")
        << opening.notice;
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(DamagedStore, AReadOnlyFileIsToldApartFromAReadOnlyFolder) {
    const std::string before = ReadBytes(file);
    // The folder stays writable here. The condition is the same as for a read-only folder, and the
    // wording of the notice tells the two apart.
    const ReadOnlyOpening opening = OpenWithoutWriting(*this, file);
    EXPECT_EQ(opening.condition, static_cast<int>(Condition::ReadOnly)) << opening.notice;
    EXPECT_EQ(opening.rowsRead, static_cast<std::size_t>(RowCount));
    EXPECT_TRUE(opening.readBack);
    EXPECT_EQ(opening.notice,
              "The save file " + file.string() +
                  " is read-only: progress will not be kept. The progress saved before is loaded.");
    EXPECT_EQ(ReadBytes(file), before);
}

TEST_F(DamagedStore, AMissingFolderRunsOnAnEmptyStoreAndSaysSo) {
    const fs::path missing = folder / "gone" / "prefs.sqlite3";
    const StoreOpener::Outcome outcome = StoreOpener::Open(missing.string());
    EXPECT_EQ(outcome.condition, Condition::Unavailable);
    EXPECT_FALSE(outcome.persistent());
    ASSERT_NE(outcome.store, nullptr);
    // The caller always gets a working store, even with nowhere to save; this one accepts writes
    // that will not be kept.
    EXPECT_TRUE(outcome.store->SetString("k", "v"));
    EXPECT_EQ(outcome.notice, "The save folder " + (folder / "gone").string() +
                                  " cannot be used (No such file or directory): progress will not be kept.");
    // The opener reports the missing folder and does not create it.
    EXPECT_FALSE(fs::exists(folder / "gone"));
}

TEST_F(DamagedStore, ASoundStoreOpensAsItIs) {
    const StoreOpener::Outcome sound = StoreOpener::Open(file.string());
    EXPECT_EQ(sound.condition, Condition::Sound);
    // An empty notice means there is nothing to tell the player.
    EXPECT_TRUE(sound.notice.empty());
    EXPECT_EQ(RowsOf(*sound.store).size(), static_cast<std::size_t>(RowCount));
}

TEST_F(DamagedStore, TwoDamagesInOneSecondKeepTwoCopies) {
    std::vector<std::string> copies;
    // In the second round the file being overwritten is the fresh store from the first, which was
    // closed when that round's outcome went out of scope.
    for (int round = 0; round < 2; ++round) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << "damage " << round << std::string(5000, '!');
        const StoreOpener::Outcome outcome = StoreOpener::Open(file.string());
        ASSERT_EQ(outcome.condition, Condition::Recovered);
        copies.push_back(outcome.damagedCopy);
    }
    // Copies are named by time, and two rounds usually fall within one second, so the time alone
    // would give the same name twice. The contents are compared as well, to show that the second
    // copy did not replace the first.
    EXPECT_NE(copies[0], copies[1]);
    EXPECT_EQ(ReadBytes(copies[0]).substr(0, 8), "damage 0");
    EXPECT_EQ(ReadBytes(copies[1]).substr(0, 8), "damage 1");
}

} // namespace
