// Boots the whole game headless on a store in a temporary data folder, the way the executable
// does, and checks that two starts on one folder run clean and keep what the first one saved.

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogCapture.h"
#include "engine/modules/EngineModules.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/shell/GameStartup.h"
#include "game/shell/ReferenceManager_Global.h"
#include "tests/ConsentApproved.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zentavo-startup-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        setenv("ZENTAVO_NTP_HOST", "", 1);
        engine::EngineModules::Install();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
        fs::remove_all(folder);
    }

    // One run of the game: boot on the folder's store, play some frames, shut down.
    std::vector<std::string> RunOnce(int frames) {
        engine::LogCapture capture;
        auto store = engine::SqliteKeyValueStore::Open(folder + "/prefs.sqlite3");
        EXPECT_NE(store, nullptr);
        engine::PlayerPrefs::SetStore(std::move(store));
        testsupport::ApproveConsent();
        Zentavo::Managers::GameStartup::Boot();
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Step(1.0f / 60.0f);
        }
        EXPECT_NE(Zentavo::Managers::ReferenceManager_Global::Instance(), nullptr);
        // A new player has the starter car to race from the first frame on, and keeps it.
        EXPECT_NE(Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase(), nullptr);
        // The first scene leads on to the main menu well within the frames played.
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main_Menu");
        Zentavo::Managers::GameStartup::Shutdown();
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
        return capture.TextsAt(engine::LogLevel::Error);
    }

    std::string folder;
};

TEST_F(StartupTest, TwoStartsOnOneFolderRunWithoutErrors) {
    EXPECT_EQ(RunOnce(300), std::vector<std::string>{});
    EXPECT_EQ(RunOnce(300), std::vector<std::string>{});
}

} // namespace
