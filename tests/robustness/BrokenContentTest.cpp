// Broken content under the saved progress: the game refuses to start, naming the file and the field,
// before any save is read or written; and a database whose own content file is broken is never
// saved, so the progress stored for it survives until the content is mended.

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/modules/EngineModules.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/catalogue/Garage_SO.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/GameStartup.h"
#include "tests/ConsentApproved.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::reflect::Json;

// A copy of the shipped content's resources in a temporary folder, for one case to break.
class ContentCopy {
public:
    // mkdtemp writes the final name over the six X characters, so the pattern has to be a writable
    // array. A gtest ASSERT returns from its function and cannot be used in a constructor, hence
    // EXPECT.
    ContentCopy() {
        char pattern[] = "/tmp/zentavo-content-XXXXXX";
        EXPECT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        fs::copy(fs::path(engine::Application::contentPath()) / "resources", folder,
                 fs::copy_options::recursive);
    }
    ~ContentCopy() { fs::remove_all(folder); }
    // The destructor deletes the folder, so a second owner would delete it while the first still
    // uses it.
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    std::string Path(const std::string& asset) const { return (folder / (asset + ".json")).string(); }
    std::string Read(const std::string& asset) const {
        std::ifstream in(Path(asset), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // Write returns.
    void Write(const std::string& asset, const std::string& text) const {
        std::ofstream(Path(asset), std::ios::binary | std::ios::trunc) << text;
    }
    // Replaces or adds one top-level field and rewrites the whole file. The last two arguments of
    // parse turn exceptions on and let comments through, but comments do not survive the rewrite.
    // A nullptr value keeps the key and stores JSON null.
    void Set(const std::string& asset, const std::string& field, const Json& value) const {
        Json document = Json::parse(Read(asset), nullptr, true, true);
        document[field] = value;
        Write(asset, document.dump(2));
    }

    fs::path folder;
};

class BrokenContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ZENTAVO_NTP_HOST", "", 1);
        engine::EngineModules::Install();
        auto store = std::make_unique<engine::MemoryKeyValueStore>();
        // PlayerPrefs takes ownership on the next line, so the raw pointer is taken first. It is
        // usable only while that store stays installed, which is until TearDown.
        memory = store.get();
        engine::PlayerPrefs::SetStore(std::move(store));
    }
    // The engine is reset before the resources because its objects point into loaded content.
    void TearDown() override {
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::PlayerNotices::Clear();
    }

    engine::MemoryKeyValueStore* memory = nullptr;
};

TEST_F(BrokenContentTest, StartIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* what;
        void (*breakIt)(const ContentCopy&);
        const char* file;
        const char* saying;
    };
    // Each row breaks one file of a fresh copy. The file named in the problem need not be the one
    // changed: pointing garageSO at GlobalVariablesHolder_SO edits SaveManager_SO.json, yet the
    // problem is expected to name GlobalVariablesHolder_SO.json, whose save key now turns up
    // twice.
    const Case cases[] = {
        {"the all-cars database does not parse",
         [](const ContentCopy& c) {
             // Keeping only the first 40 characters leaves the JSON unfinished.
             c.Write("All Cars Database", c.Read("All Cars Database").substr(0, 40));
         },
         "All Cars Database.json", ""},
        {"the wallet reference names nothing",
         [](const ContentCopy& c) { c.Set("GlobalVariablesHolder_SO", "currencyManager", "No Such Wallet"); },
         "GlobalVariablesHolder_SO.json", "/currencyManager"},
        {"a database is named twice",
         [](const ContentCopy& c) { c.Set("SaveManager_SO", "garageSO", "GlobalVariablesHolder_SO"); },
         "GlobalVariablesHolder_SO.json", "is also the save key"},
        {"a field names a database of another kind",
         [](const ContentCopy& c) { c.Set("SaveManager_SO", "globalVariables", "Garage_SO"); },
         "SaveManager_SO.json", "/globalVariables"},
        {"a database is missing",
         [](const ContentCopy& c) { c.Set("SaveManager_SO", "analyticsVariables", nullptr); },
         "SaveManager_SO.json", "/analyticsVariables"},
        {"an empty save key", [](const ContentCopy& c) { c.Set("Garage_SO", "SaveKey", ""); },
         "Garage_SO.json", "/SaveKey"},
        {"nesting too deep", [](const ContentCopy& c) { c.Write("Garage_SO", std::string(70000, '[')); },
         "Garage_SO.json", "deeper than 256"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Locals are destroyed in reverse order, so the resource scope declared below ends before
        // this copy removes its folder.
        const ContentCopy content;
        c.breakIt(content);
        const engine::LogCapture quiet;
        const engine::ScopedResources resources(content.folder.string());
        Zentavo::Managers::GameStartup::RegisterAll();

        // Only registration and this check run here. Boot is not called, so the store has to be as
        // empty afterwards as SetUp made it.
        const std::vector<std::string> problems = Zentavo::SaveSystem::SaveManager::StartupContentProblems();
        bool named = false;
        // File name and message must occur in the same problem; other problems in the list do no
        // harm.
        for (const std::string& problem : problems) {
            named = named || (problem.find(c.file) != std::string::npos &&
                              problem.find(c.saying) != std::string::npos);
        }
        EXPECT_TRUE(named) << ::testing::PrintToString(problems);
        EXPECT_EQ(memory->KeysStartingWith(""), std::vector<std::string>{}) << "no save is touched";
    }
}

// The counterpart to the refusals above: a check that complained about everything would pass that
// test but fail here.
TEST_F(BrokenContentTest, ShippedContentHasNothingInTheWay) {
    const engine::LogCapture quiet;
    Zentavo::Managers::GameStartup::RegisterAll();
    EXPECT_EQ(Zentavo::SaveSystem::SaveManager::StartupContentProblems(), std::vector<std::string>{});
}

TEST_F(BrokenContentTest, ADatabaseWithBrokenContentIsNeverSaved) {
    // Compared as text at the end, so even an equal value written anew, such as 777 for 777.0,
    // would fail the test.
    const std::string stored = R"({"ws":2,"cm":{"dct":{"0":{"v":777.0}}}})";
    memory->SetString("GlobalVariables", stored);
    const ContentCopy content;
    content.Set("GlobalVariablesHolder_SO", "currencyManager", "No Such Wallet");
    const engine::LogCapture capture;
    {
        // Shutdown and the engine reset happen inside this scope, so the objects are gone before
        // the resources they use, and whatever quitting writes has been written by the time the
        // store is compared.
        const engine::ScopedResources resources(content.folder.string());
        testsupport::ApproveConsent();
        Zentavo::Managers::GameStartup::Boot();
        // Thirty steps of 1/60 s give half a second of game time with the broken database in
        // place.
        for (int i = 0; i < 30; ++i) {
            engine::Engine::Step(1.0f / 60.0f);
        }
        auto* globals = Zentavo::SaveSystem::SaveManager::Instance().GlobalVariables();
        ASSERT_NE(globals, nullptr);
        EXPECT_TRUE(globals->ContentIsBroken());
        // An explicit save has to be refused as well, not just the saves the game makes on its
        // own.
        EXPECT_FALSE(globals->SaveInstant());
        Zentavo::Managers::GameStartup::Shutdown();
        engine::Engine::Reset();
    }
    EXPECT_EQ(memory->GetString("GlobalVariables"), stored) << "the cash stays in the store";
    bool told = false;
    for (const std::string& notice : engine::PlayerNotices::All()) {
        told = told || notice.find("GlobalVariablesHolder_SO") != std::string::npos;
    }
    EXPECT_TRUE(told);
}

} // namespace

TEST_F(BrokenContentTest, ComponentsWhoseSetUpFailedStayIdle) {
    const ContentCopy content;
    Json wallet = Json::parse(content.Read("Local Currency Manager SO"));
    // Entry 3 is the fuel entry. Without it the refill cannot be set up, and the sixty frames that
    // follow show that what failed to set up is left alone instead of failing again on each step.
    wallet["currencyDictionary"].erase("3");
    content.Write("Local Currency Manager SO", wallet.dump(2));

    const engine::LogCapture capture;
    const engine::ScopedResources resources(content.folder.string());
    testsupport::ApproveConsent();
    Zentavo::Managers::GameStartup::Boot();
    for (int i = 0; i < 60; ++i) {
        engine::Engine::Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(capture.Contains("fuel does not refill by itself"));
    Zentavo::Managers::GameStartup::Shutdown();
    engine::Engine::Reset(); // before the content the objects point into goes
}

TEST_F(BrokenContentTest, TheGarageWorksWithoutTheAllCarsDatabase) {
    const ContentCopy content;
    // Here the file is absent rather than unreadable, and it is removed before the resource scope
    // opens, so no earlier load can supply it.
    std::filesystem::remove(content.Path("All Cars Database"));
    const engine::LogCapture capture;
    const engine::ScopedResources resources(content.folder.string());
    Zentavo::CarSystem::Garage_SO* garage = Zentavo::CarSystem::Garage_SO::Instance();
    ASSERT_NE(garage, nullptr);
    garage->SetToDefaultValues();
    // -1 stands for no garage and no car being active, since there is nothing to choose from.
    EXPECT_EQ(garage->ActiveGarageIndex(), -1);
    EXPECT_EQ(garage->GetActiveCarIndex(), -1);
    // Index 0 has no car behind it in an empty garage; the call must simply return.
    garage->SetActiveGarageIndex(0);
    EXPECT_TRUE(capture.Contains("the garage starts empty"));
}
