/*
 * Checks the keeping of spare copies of unreadable stored text: each new text gets a key of its
 * own, repeats are not stored twice, and old copies are dropped beyond a limit. Every test runs
 * once on an in-memory store and once on an SQLite file, so both must list and delete keys alike.
 * The tests go through the BackupCopies functions and then read the store directly to confirm what
 * was left in it.
 */
#include "engine/storage/BackupCopies.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::BackupCopies;

namespace {

// The parameter picks the store: true for SQLite in a temporary folder, false for memory.
class BackupCopiesTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            // mkdtemp replaces the trailing X characters in place, so the pattern has to be a
            // string that can be written to.
            std::string pattern = (fs::temp_directory_path() / "zentavo-copies-XXXXXX").string();
            folder = mkdtemp(pattern.data());
            store = engine::SqliteKeyValueStore::Open((folder / "prefs.sqlite3").string());
        } else {
            store = std::make_unique<engine::MemoryKeyValueStore>();
        }
        ASSERT_NE(store, nullptr);
    }
    void TearDown() override {
        // The store is released before its folder is deleted, so the database file is no longer in
        // use. The folder stays empty for the memory store, and the check then skips the removal.
        store.reset();
        if (!folder.empty()) {
            fs::remove_all(folder);
        }
    }

    fs::path folder;
    std::unique_ptr<engine::KeyValueStore> store;
};

TEST_P(BackupCopiesTest, EachUnreadableTextGetsItsOwnCopyAndOnlyTheNewestFewStay) {
    store->SetString("GlobalVariables", "{\"ws\":3");
    // This key begins like the copies' prefix but lacks the dash that follows it in a copy's key.
    // It must be neither listed nor dropped as a copy.
    store->SetString("GlobalVariables.corruptible", "not a copy");
    std::vector<std::string> kept;
    // The round number makes every text different, because repeating a text would not add a copy.
    for (int round = 0; round < 8; ++round) {
        const std::string key =
            BackupCopies::Keep(*store, "GlobalVariables.corrupt", "broken " + std::to_string(round));
        ASSERT_FALSE(key.empty()) << store->LastError();
        EXPECT_EQ(key.rfind("GlobalVariables.corrupt-", 0), 0u) << key;
        kept.push_back(key);
    }
    const std::vector<std::string> keys = BackupCopies::Keys(*store, "GlobalVariables.corrupt");
    ASSERT_EQ(keys.size(), BackupCopies::MaxCopies);
    EXPECT_EQ(keys, std::vector<std::string>(kept.end() - BackupCopies::MaxCopies, kept.end()))
        << "oldest dropped";
    for (std::size_t index = 0; index < keys.size(); ++index) {
        // Copies are listed oldest first. After rounds 0 to 7 the first one left is number 8 -
        // MaxCopies and the last is number 7.
        EXPECT_EQ(store->GetString(keys[index]),
                  "broken " + std::to_string(8 - BackupCopies::MaxCopies + index));
    }
    EXPECT_EQ(BackupCopies::Newest(*store, "GlobalVariables.corrupt"), "broken 7");
    EXPECT_EQ(store->GetString("GlobalVariables"), "{\"ws\":3") << "the stored text itself is untouched";
    EXPECT_EQ(store->GetString("GlobalVariables.corruptible"), "not a copy");
}

TEST_P(BackupCopiesTest, TheSameTextAgainMakesNoNewCopy) {
    const std::string first = BackupCopies::Keep(*store, "Cars.corrupt", "[[[");
    for (int start = 0; start < 10; ++start) {
        // A repeat returns the key of the copy already there, so restarting ten times with the
        // same broken text cannot push out other copies.
        EXPECT_EQ(BackupCopies::Keep(*store, "Cars.corrupt", "[[["), first);
    }
    EXPECT_EQ(BackupCopies::Keys(*store, "Cars.corrupt").size(), 1u);
    // A prefix with no copies gives an empty text, not an error.
    EXPECT_TRUE(BackupCopies::Newest(*store, "Other.corrupt").empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, BackupCopiesTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Names the two runs Memory and Sqlite in the test output instead of
                             // by index.
                             return std::string(info.param ? "Sqlite" : "Memory");
                         });

} // namespace
