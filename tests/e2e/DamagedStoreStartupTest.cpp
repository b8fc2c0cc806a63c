// Boots the whole game headless on a store file that was damaged while the game was away, the way the
// executable opens it, and checks what the player is told and what progress comes back.

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/modules/EngineModules.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/GameStartup.h"
#include "tests/ConsentApproved.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t PageSize = 4096;

struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> apply;
    bool progressComesBack;
    const char* toldWords;
};

class DamagedStoreStartupTest : public ::testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zentavo-damaged-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        file = folder / "prefs.sqlite3";
        setenv("ZENTAVO_NTP_HOST", "", 1);
        engine::EngineModules::Install();
        engine::LaunchOptions options;
        options.dataDir = folder.string();
        engine::Application::Configure(options);
        engine::PlayerNotices::Clear();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Application::Configure({});
        engine::PlayerNotices::Clear();
        fs::remove_all(folder);
    }

    // One start of the game on the data folder: boot, some frames, shut down; gives the win streak it had.
    int RunOnce() {
        engine::PlayerPrefs::OpenDefaultStore();
        testsupport::ApproveConsent();
        Zentavo::Managers::GameStartup::Boot();
        for (int frame = 0; frame < 60; ++frame) {
            engine::Engine::Step(1.0f / 60.0f);
        }
        const int winStreak = Zentavo::Common::GlobalVariablesHolder_SO::Instance().WinStreak;
        Zentavo::Managers::GameStartup::Shutdown();
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
        return winStreak;
    }

    // A player with a win streak of 7, saved and closed.
    void MakeAPlayer() {
        RunOnce();
        auto store = engine::SqliteKeyValueStore::Open(file.string());
        ASSERT_NE(store, nullptr);
        std::string text = store->GetString("GlobalVariables");
        ASSERT_EQ(text.front(), '{');
        text.insert(1, R"("ws":7,)");
        ASSERT_TRUE(store->SetString("GlobalVariables", text));
        // Rows written after the player's, so that a file cut short loses those first.
        for (int row = 0; row < 4; ++row) {
            ASSERT_TRUE(store->SetString("zz.later." + std::to_string(row), std::string(3000, 'x')));
        }
    }

    fs::path folder;
    fs::path file;
};

TEST_P(DamagedStoreStartupTest, ThePlayerIsToldAndWhatCanBeReadIsPlayedOnAndKept) {
    MakeAPlayer();
    ASSERT_EQ(RunOnce(), 7) << "the player as saved";
    EXPECT_TRUE(engine::PlayerNotices::All().empty());
    GetParam().apply(file);

    const int winStreak = RunOnce();

    const std::vector<std::string> notices = engine::PlayerNotices::All();
    ASSERT_FALSE(notices.empty());
    EXPECT_NE(notices[0].find(GetParam().toldWords), std::string::npos) << notices[0];
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-")) {
            copies.push_back(entry.path());
        }
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(notices[0].find(copies[0].string()), std::string::npos) << "the player is told where it is";

    const int expected = GetParam().progressComesBack ? 7 : 0;
    EXPECT_EQ(winStreak, expected);
    engine::PlayerNotices::Clear();
    EXPECT_EQ(RunOnce(), expected) << "and it is kept in the fresh store";
    EXPECT_TRUE(engine::PlayerNotices::All().empty()) << "the fresh store opens clean";
}

void ZeroPage(const fs::path& file, std::size_t page) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>((page - 1) * PageSize));
    out.write(std::string(PageSize, '\0').data(), PageSize);
}

// Cuts the file part-way into the page after the one that holds the player's win streak, so what
// is lost is the rest of the file and never the row the test reads back.
void CutAfterThePlayersRow(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t row = bytes.find(R"("ws":7)");
    ASSERT_NE(row, std::string::npos) << "the player's row is in the main file";
    const std::size_t cut = (row / PageSize + 1) * PageSize + 1800;
    ASSERT_LT(cut, bytes.size()) << "the file goes on after the player's row";
    fs::resize_file(file, cut);
}

// The store's third page is its key index: kv is made first (page 2), its index right after.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStoreStartupTest,
    ::testing::Values(Damage{"CutShort", CutAfterThePlayersRow, true, "Your save file is damaged"},
                      Damage{"ZeroedIndexPage", [](const fs::path& file) { ZeroPage(file, 3); }, true,
                             "Your save file is damaged"},
                      Damage{"NotADatabase",
                             [](const fs::path& file) {
                                 std::ofstream(file, std::ios::binary | std::ios::trunc)
                                     << std::string(12288, '?');
                             },
                             false, "is not a save file"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

} // namespace
