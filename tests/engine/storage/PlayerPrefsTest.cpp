#include "engine/platform/Application.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using engine::MemoryKeyValueStore;
using engine::PlayerPrefs;

namespace {

TEST(PlayerPrefs, CallsGoToTheInstalledStore) {
    auto owned = std::make_unique<MemoryKeyValueStore>();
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
    EXPECT_EQ(previous.get(), outer);
    EXPECT_FALSE(PlayerPrefs::HasKey("outer"));
    PlayerPrefs::SetStore(std::make_unique<MemoryKeyValueStore>());
}

TEST(PlayerPrefs, DefaultStoreLivesInTheDataFolderAndPersists) {
    std::string pattern = (fs::temp_directory_path() / "zentavo-pp-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    engine::LaunchOptions options;
    options.dataDir = (root / "player").string();
    engine::Application::Configure(options);

    std::string error;
    ASSERT_TRUE(PlayerPrefs::OpenDefaultStore(&error)) << error;
    ASSERT_TRUE(PlayerPrefs::SetString("sv", "{}"));
    EXPECT_TRUE(fs::exists(root / "player" / std::string(engine::SqliteKeyValueStore::DefaultFileName)));

    PlayerPrefs::SetStore(std::make_unique<MemoryKeyValueStore>());
    EXPECT_FALSE(PlayerPrefs::HasKey("sv"));
    ASSERT_TRUE(PlayerPrefs::OpenDefaultStore(&error)) << error;
    EXPECT_EQ(PlayerPrefs::GetString("sv"), "{}");

    // A data folder that is a file cannot hold the store: the game keeps running on memory and is told so.
    PlayerPrefs::SetStore(nullptr);
    std::FILE* blocker = std::fopen((root / "blocked").c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    options.dataDir = (root / "blocked").string();
    engine::Application::Configure(options);
    EXPECT_FALSE(PlayerPrefs::OpenDefaultStore(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(PlayerPrefs::SetString("still", "works"));

    PlayerPrefs::SetStore(nullptr);
    engine::Application::Configure({});
    fs::remove_all(root);
}

} // namespace
