/*
 * Checks what a database does when its store fails to read, fails to write, or returns text that
 * cannot be parsed. FlakyStore switches the first two failures on and off, and Progress is a bare
 * database on top of it. Each test gives the store to PlayerPrefs, calls Load and SaveInstant, and
 * then looks at the log, the player notices and the stored rows. The notices are global, so each
 * test clears them before and after.
 */
#include "engine/log/LogCapture.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/storage/BackupCopies.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/save/SaveableDatabaseRootOnly_Base.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;

// A store whose reads fail while `unreadable` is set, as a file damaged after start-up does (the rows are
// there, but no look-up can tell), and whose writes fail while `full` is set, as on a full disk.
class FlakyStore final : public engine::KeyValueStore {
public:
    // On from the start, so a test that needs a working load has to switch it off first. Writes do
    // not look at it, which lets a test put a row in place while reads fail.
    bool unreadable = true;
    bool full = false;

    std::string GetString(std::string_view key, std::string_view fallback) const override {
        // A failed read looks just like a missing key here, and HasKey answers false as well. Only
        // Lookup can tell the two apart.
        return unreadable ? std::string(fallback) : inner.GetString(key, fallback);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        // The inner store is not reached while the disk is full, so the value saved before stays
        // as it is.
        return !full && inner.SetString(key, value);
    }
    bool HasKey(std::string_view key) const override { return !unreadable && inner.HasKey(key); }
    bool DeleteKey(std::string_view key) override { return inner.DeleteKey(key); }
    bool DeleteAll() override { return inner.DeleteAll(); }
    std::string LastError() const override {
        // A full disk is named first when both switches are on.
        return full ? "database or disk is full" : unreadable ? "database disk image is malformed" : "";
    }
    engine::KeyLookup Lookup(std::string_view key) const override {
        if (unreadable) {
            // The status says that the read failed, and the error text goes along so that it can
            // end up in the log.
            return {engine::KeyLookup::Status::Failed, {}, LastError()};
        }
        return inner.Lookup(key);
    }

private:
    engine::MemoryKeyValueStore inner;
};

// Adds no fields, since the tests pass the text to SaveInstant themselves. The name and the save
// key, which are also set by hand, have to be there before Load.
struct Progress final : Zentavo::SaveSystem::SaveableDatabaseRootOnly_Base {};

TEST(StoreReadFailure, IsNeverTakenForANewPlayerAndNothingIsSavedOverIt) {
    auto owned = std::make_unique<FlakyStore>();
    // The raw pointer is kept because ownership moves to the scope on the next line, while the
    // switches are still needed. It is valid as long as the scope lives.
    FlakyStore* store = owned.get();
    const PlayerPrefs::ScopedStore scope(std::move(owned));
    ASSERT_TRUE(store->SetString("GlobalVariables", R"({"ws":12})"));
    engine::PlayerNotices::Clear();

    Progress progress;
    progress.name = "GlobalVariablesHolder_SO";
    progress.SetSaveKey("GlobalVariables");
    const engine::LogCapture log;
    EXPECT_FALSE(progress.Load());
    EXPECT_TRUE(log.Contains("could not be read from the store", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("database disk image is malformed"));
    ASSERT_EQ(engine::PlayerNotices::All().size(), 1u);
    EXPECT_NE(engine::PlayerNotices::All()[0].find("could not be read"), std::string::npos);

    // The store itself would accept this write, as `full` is off. The refusal comes from the
    // database, which remembers that its last load failed.
    EXPECT_FALSE(progress.SaveInstant(R"({"ws":0})")) << "a default row must not replace the real one";
    // Reads have to work again before the row can be looked at; until then GetString would only
    // give the fallback.
    store->unreadable = false;
    EXPECT_EQ(store->GetString("GlobalVariables", ""), R"({"ws":12})");
    engine::PlayerNotices::Clear();
}

TEST(StoreReadFailure, AFullDiskIsLoggedOnceNotOncePerSave) {
    auto owned = std::make_unique<FlakyStore>();
    FlakyStore* store = owned.get();
    store->unreadable = false;
    const PlayerPrefs::ScopedStore scope(std::move(owned));
    engine::PlayerNotices::Clear();
    Progress progress;
    progress.name = "GlobalVariablesHolder_SO";
    progress.SetSaveKey("GlobalVariables");
    // The store is empty, which counts as a successful load. It is needed because a database whose
    // load failed refuses to save, and the test would then not reach the store.
    ASSERT_TRUE(progress.Load());
    ASSERT_TRUE(progress.SaveInstant(R"({"ws":1})"));

    engine::LogCapture log;
    store->full = true;
    // Stands for a game that tries to save in every frame. Of the 300 failures only the first may
    // be logged and shown to the player, or the log would fill up with one line per frame.
    for (int frame = 0; frame < 300; ++frame) {
        EXPECT_FALSE(progress.SaveInstant(R"({"ws":2})"));
    }
    store->full = false;
    // The first save that works ends the run of failures and gives the single Info entry.
    EXPECT_TRUE(progress.SaveInstant(R"({"ws":3})"));
    EXPECT_EQ(log.TextsAt(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.TextsAt(engine::LogLevel::Info).size(), 1u) << "and once when saving works again";
    EXPECT_EQ(engine::PlayerNotices::All().size(), 1u);
    EXPECT_EQ(store->GetString("GlobalVariables", ""), R"({"ws":3})");
    engine::PlayerNotices::Clear();
}

TEST(StoreReadFailure, EachUnreadableTextIsKeptApartFromTheOnesBefore) {
    const PlayerPrefs::ScopedStore scope(std::make_unique<engine::MemoryKeyValueStore>());
    engine::PlayerNotices::Clear();
    Progress progress;
    progress.name = "GlobalVariablesHolder_SO";
    progress.SetSaveKey("GlobalVariables");
    // The first and the last text are the same. The last one still gets a copy of its own, because
    // a different text was set aside in between.
    const std::vector<std::string> texts = {R"({"ws":3)", R"({"ws":)", R"({"ws":3)"};
    for (const std::string& text : texts) {
        // Goes straight to the store, past the database, as damage from outside would.
        ASSERT_TRUE(PlayerPrefs::SetString("GlobalVariables", text));
        EXPECT_FALSE(progress.Load());
    }
    const std::vector<std::string> keys =
        engine::BackupCopies::Keys(PlayerPrefs::Current(), progress.BackupKey());
    ASSERT_EQ(keys.size(), 3u) << "the first copy is never overwritten";
    // The keys come oldest first, so they line up with the order in which the texts were loaded.
    for (std::size_t index = 0; index < keys.size(); ++index) {
        EXPECT_EQ(PlayerPrefs::GetString(keys[index]), texts[index]);
    }
    engine::PlayerNotices::Clear();
}

} // namespace
