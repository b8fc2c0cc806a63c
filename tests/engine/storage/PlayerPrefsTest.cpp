#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::MemoryKeyValueStore;
using engine::PlayerPrefs;

namespace {

TEST(PlayerPrefs, CallsGoToTheInstalledStore) {
    auto owned = std::make_unique<MemoryKeyValueStore>();
    // The raw pointer is taken before ownership moves into the scope. It stays valid while the
    // scope lives and lets the test look into the store without going through PlayerPrefs.
    MemoryKeyValueStore* store = owned.get();
    const PlayerPrefs::ScopedStore scope(std::move(owned));
    ASSERT_EQ(&PlayerPrefs::Current(), store);

    ASSERT_TRUE(PlayerPrefs::SetString("name", "Driver"));
    ASSERT_TRUE(PlayerPrefs::SetInt("level", 4));
    ASSERT_TRUE(PlayerPrefs::SetFloat("volume", 0.75f));
    EXPECT_EQ(store->GetString("name"), "Driver");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");

    ASSERT_TRUE(PlayerPrefs::DeleteKey("name"));
    EXPECT_FALSE(store->HasKey("name"));
    EXPECT_TRUE(PlayerPrefs::HasKey("level"));
    ASSERT_TRUE(PlayerPrefs::DeleteAll());
    EXPECT_FALSE(store->HasKey("level"));
}

TEST(PlayerPrefs, ScopedStorePutsThePreviousStoreBack) {
    PlayerPrefs::SetString("outer", "kept");
    // Stores are told apart by address, so the check after the block proves that the very same
    // object came back, not an equal copy.
    const engine::KeyValueStore* outer = &PlayerPrefs::Current();
    {
        const PlayerPrefs::ScopedStore scope(std::make_unique<MemoryKeyValueStore>());
        EXPECT_NE(&PlayerPrefs::Current(), outer);
        EXPECT_FALSE(PlayerPrefs::HasKey("outer"));
        PlayerPrefs::SetString("inner", "dropped");
    }
    EXPECT_EQ(&PlayerPrefs::Current(), outer);
    EXPECT_EQ(PlayerPrefs::GetString("outer"), "kept");
    EXPECT_FALSE(PlayerPrefs::HasKey("inner"));

    // Installing nothing means a fresh, empty memory store, never a dangling one.
    const auto previous = PlayerPrefs::SetStore(nullptr);
    // SetStore hands the replaced store to the caller. Holding it in `previous` keeps the object
    // alive, so its address can still be compared.
    EXPECT_EQ(previous.get(), outer);
    EXPECT_FALSE(PlayerPrefs::HasKey("outer"));
    PlayerPrefs::SetStore(std::make_unique<MemoryKeyValueStore>());
}

TEST(PlayerPrefs, DefaultStoreLivesInTheDataFolderAndPersists) {
    std::string pattern = (fs::temp_directory_path() / "zentavo-pp-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    engine::LaunchOptions options;
    // The "player" folder does not exist yet, so it has to be created on the way to opening the
    // store.
    options.dataDir = (root / "player").string();
    engine::Application::Configure(options);

    std::string error;
    ASSERT_TRUE(PlayerPrefs::OpenDefaultStore(&error)) << error;
    ASSERT_TRUE(PlayerPrefs::SetString("sv", "{}"));
    EXPECT_TRUE(fs::exists(root / "player" / std::string(engine::SqliteKeyValueStore::DefaultFileName)));

    // The returned SQLite store is not kept, so it is destroyed and its file closed. The missing
    // key then proves that the value read after the next opening comes from disk.
    PlayerPrefs::SetStore(std::make_unique<MemoryKeyValueStore>());
    EXPECT_FALSE(PlayerPrefs::HasKey("sv"));
    ASSERT_TRUE(PlayerPrefs::OpenDefaultStore(&error)) << error;
    EXPECT_EQ(PlayerPrefs::GetString("sv"), "{}");

    // A data folder that is a file cannot hold the store: the game keeps running on memory and is told so.
    PlayerPrefs::SetStore(nullptr);
    std::FILE* blocker = std::fopen((root / "blocked").c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    // This path exists but is an ordinary file, so no folder can be made there and no database can
    // be opened beneath it.
    options.dataDir = (root / "blocked").string();
    engine::Application::Configure(options);
    EXPECT_FALSE(PlayerPrefs::OpenDefaultStore(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(PlayerPrefs::SetString("still", "works"));

    // Lets go of the current store before its folder is removed, and the default options keep
    // later tests from using the deleted path.
    PlayerPrefs::SetStore(nullptr);
    engine::Application::Configure({});
    fs::remove_all(root);
}

} // namespace

namespace {

// The device store on a disk that fills up and empties again on the test's word: writes fail with
// SQLite's own message while it is full, reads go on working.
class FillingDiskStore final : public engine::KeyValueStore {
public:
    // Inside the parentheses `inner` means the parameter, which hides the member of the same name;
    // the member receives the pointer.
    explicit FillingDiskStore(std::unique_ptr<engine::KeyValueStore> inner) : inner(std::move(inner)) {}

    // The test switches this through a raw pointer while PlayerPrefs owns the store.
    bool full = false;

    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return inner->GetString(key, fallback);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        // Failed() is asked first, so a refused write never reaches the inner store and the old
        // value stays as it was. The two delete methods work the same way.
        return !Failed() && inner->SetString(key, value);
    }
    bool HasKey(std::string_view key) const override { return inner->HasKey(key); }
    bool DeleteKey(std::string_view key) override { return !Failed() && inner->DeleteKey(key); }
    bool DeleteAll() override { return !Failed() && inner->DeleteAll(); }
    std::string LastError() const override { return full ? error : inner->LastError(); }

private:
    // Answers whether the disk is full and records the message in the same step, so LastError has
    // a text as soon as one write was refused.
    bool Failed() {
        if (full) {
            error = "cannot write in prefs.sqlite3: database or disk is full";
        }
        return full;
    }

    std::unique_ptr<engine::KeyValueStore> inner;
    std::string error;
};

TEST(PlayerPrefs, ADiskThatFillsDuringPlayIsToldOnceAndAgainWhenItRecovers) {
    std::string pattern = (fs::temp_directory_path() / "zentavo-full-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    auto owned = std::make_unique<FillingDiskStore>(
        engine::SqliteKeyValueStore::Open((root / "prefs.sqlite3").string()));
    FillingDiskStore* disk = owned.get();
    const PlayerPrefs::ScopedStore scope(std::move(owned));
    // Notices left by an earlier test would spoil the exact comparison below.
    engine::PlayerNotices::Clear();
    ASSERT_TRUE(PlayerPrefs::SetString("GlobalVariables", "before"));

    // The capture starts after the first successful save and before the outage, so the exact
    // message counts below cover just the failure and the recovery.
    engine::LogCapture log;
    disk->full = true;
    // A save every frame for a while, as the game does when something changes each frame.
    for (int frame = 0; frame < 500; ++frame) {
        EXPECT_FALSE(PlayerPrefs::SetString("GlobalVariables", "frame " + std::to_string(frame)));
    }
    EXPECT_TRUE(PlayerPrefs::WritesFailing());
    const std::vector<std::string> errors = log.TextsAt(engine::LogLevel::Error);
    // 500 refused writes give a single error; a message per frame would flood the log.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("database or disk is full"), std::string::npos) << errors[0];
    EXPECT_EQ(engine::PlayerNotices::All(),
              std::vector<std::string>{
                  "The disk holding your save is full: progress is not being saved until space is freed."});
    EXPECT_EQ(PlayerPrefs::GetString("GlobalVariables"), "before") << "what was saved stays readable";

    disk->full = false;
    // The first success ends the outage and logs the number of refused writes, 500. The second
    // must add nothing, so the log holds two messages in all: one error and one info.
    EXPECT_TRUE(PlayerPrefs::SetString("GlobalVariables", "after"));
    EXPECT_TRUE(PlayerPrefs::SetString("GlobalVariables", "after again"));
    EXPECT_FALSE(PlayerPrefs::WritesFailing());
    EXPECT_EQ(log.TextsAt(engine::LogLevel::Info),
              std::vector<std::string>{"Saving works again, after 500 failed writes"});
    EXPECT_EQ(log.Messages().size(), 2u);
    EXPECT_EQ(PlayerPrefs::GetString("GlobalVariables"), "after again");

    engine::PlayerNotices::Clear();
    fs::remove_all(root);
}

TEST(PlayerPrefs, ADamagedDefaultStoreIsRecoveredAndThePlayerIsTold) {
    std::string pattern = (fs::temp_directory_path() / "zentavo-bad-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    // The temporary stream is closed at the end of this statement, so all 9000 bytes are in the
    // file before the store is opened.
    std::ofstream(root / "prefs.sqlite3", std::ios::binary) << std::string(9000, '#');
    engine::LaunchOptions options;
    options.dataDir = root.string();
    engine::Application::Configure(options);
    engine::PlayerNotices::Clear();

    const engine::LogCapture log;
    std::string error;
    // Opening counts as a success although the old file was unusable, because the store that
    // replaces it is kept on disk.
    EXPECT_TRUE(PlayerPrefs::OpenDefaultStore(&error)) << "a fresh store keeps progress from now on";
    ASSERT_EQ(engine::PlayerNotices::All().size(), 1u);
    // rfind with position 0 tests only whether the text starts this way; the rest of the notice is
    // left unchecked.
    EXPECT_EQ(
        engine::PlayerNotices::All()[0].rfind("The file where your progress is saved is not a save file", 0),
        0u);
    EXPECT_TRUE(log.Contains("copied aside", engine::LogLevel::Warning));
    EXPECT_TRUE(PlayerPrefs::SetString("sv", "{}"));

    PlayerPrefs::SetStore(nullptr);
    engine::Application::Configure({});
    engine::PlayerNotices::Clear();
    fs::remove_all(root);
}

} // namespace
