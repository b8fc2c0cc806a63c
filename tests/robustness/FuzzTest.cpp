// Seeded mutations of the game's own saved texts and of the shipped content files, fed to the save
// reader and the content loader. Whatever a mutation makes, nothing may crash, throw past them or
// leave a database that cannot be written again.
//
// The suite runs a bounded number of cases; a longer run by hand sets ZENTAVO_FUZZ_CASES (cases of
// each kind) and ZENTAVO_FUZZ_SEED, e.g. ZENTAVO_FUZZ_CASES=20000 under the asan preset. A failing
// case prints its seed and number so it can be run again.

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/modules/EngineModules.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/save/CompactJson.h"
#include "game/foundation/save/SaveManager.h"
#include "game/shell/GameStartup.h"
#include "tests/ConsentApproved.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace Save = Zentavo::SaveSystem;

// An unset or empty variable gives the fallback. strtoull reads leading decimal digits and returns
// 0 when there are none, so a word in ZENTAVO_FUZZ_CASES means no cases, and a number too large
// becomes the greatest value the type holds.
std::uint64_t Setting(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// The common ways a stored or shipped text goes wrong, a few at a time.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    // Takes the text by value, so the corpus entry stays as it was. Below(4) gives 0 to 3, which
    // makes one to four mutations, each applied to the result of the one before.
    std::string Mutate(std::string text) {
        const int count = Below(4) + 1;
        for (int i = 0; i < count; ++i) {
            MutateOnce(text);
        }
        return text;
    }

private:
    // Gives 0 to n - 1. n must be positive, as a remainder by zero is undefined.
    int Below(int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); }
    // The end counts as a place: a text of 10 bytes gives 0 to 10, and insert, erase and substr
    // all accept a position equal to the size.
    std::size_t Place(const std::string& text) { return text.empty() ? 0 : random() % (text.size() + 1); }

    void MutateOnce(std::string& text) {
        // Structure characters upset the nesting, while the numbers sit at the edges of their
        // types: 18446744073709551616 is one more than an unsigned 64-bit integer holds,
        // -9223372036854775809 one less than a signed one, and 1e308 fits a double where -1e309
        // does not. The bytes FF and FE never occur in valid UTF-8.
        static const std::array<std::string_view, 22> tokens = {"[",
                                                                "]",
                                                                "{",
                                                                "}",
                                                                ",",
                                                                ":",
                                                                "\"",
                                                                "\\",
                                                                "null",
                                                                "true",
                                                                "-1",
                                                                "0",
                                                                "1e308",
                                                                "-1e309",
                                                                "18446744073709551616",
                                                                "-9223372036854775809",
                                                                "2.5",
                                                                "\"NaN\"",
                                                                "\"-Infinity\"",
                                                                "\"\xFF\xFE\"",
                                                                "{\"id\":\"x\"}",
                                                                "\"l\":99,"};
        const std::size_t at = Place(text);
        switch (Below(7)) {
        case 0: // one byte changed
            if (!text.empty()) {
                // The place may be one past the last byte, so it is pulled back to a byte that
                // exists.
                text[std::min(at, text.size() - 1)] = static_cast<char>(random() & 0xff);
            }
            break;
        case 1: // a piece cut out
            // Removes up to 63 bytes; erase stops at the end of the text by itself.
            text.erase(at, random() % 64);
            break;
        case 2: // a piece repeated
            // substr returns a copy, so inserting it into the same string is well defined. At the
            // very end the piece is empty and nothing changes.
            text.insert(at, text.substr(at, random() % 64));
            break;
        case 3: // a token put in
            text.insert(at, tokens[static_cast<std::size_t>(Below(static_cast<int>(tokens.size())))]);
            break;
        case 4: // the end lost
            // The place is never beyond the size, so this only shortens.
            text.resize(at);
            break;
        case 5: // deep nesting
            // Up to 599 opening brackets or braces of one kind with nothing to close them, which
            // can go past the 256 levels the content loader names as its limit.
            text.insert(at, std::string(static_cast<std::size_t>(Below(600)), "[{"[Below(2)]));
            break;
        default: // a long text
            text.insert(at, "\"" + std::string(static_cast<std::size_t>(Below(200'000)), 'x') + "\"");
            break;
        }
    }

    // One generator serves the whole run, so case n depends on the draws of all cases before it.
    // To see case 120 again, run the same seed from case 0.
    std::mt19937_64 random;
};

class FuzzTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ZENTAVO_NTP_HOST", "", 1);
        engine::EngineModules::Install();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryKeyValueStore>());
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::PlayerNotices::Clear();
    }

    const std::uint64_t seed = Setting("ZENTAVO_FUZZ_SEED", 20261230);
    const std::uint64_t cases = Setting("ZENTAVO_FUZZ_CASES", 150);
};

TEST_F(FuzzTest, MutatedSavesNeverCrashTheReaderOrStopTheNextWrite) {
    const engine::LogCapture quiet;
    testsupport::ApproveConsent();
    Zentavo::Managers::GameStartup::Boot();
    for (int i = 0; i < 10; ++i) {
        engine::Engine::Step(1.0f / 60.0f);
    }
    Save::SaveManager& manager = Save::SaveManager::Instance();
    // The two lists run in parallel: corpus[i] is the text written by databases[i]. The full save
    // is added last, so its index equals databases.size().
    std::vector<Save::SaveableDatabaseRootOnly_Base*> databases;
    std::vector<std::string> corpus;
    for (Save::SaveableDatabaseRootOnly_Base* database : manager.Databases()) {
        ASSERT_NE(database, nullptr);
        databases.push_back(database);
        corpus.push_back(database->SaveDataString());
    }
    corpus.push_back(manager.SaveDataString());

    Mutator mutator(seed);
    for (std::uint64_t n = 0; n < cases; ++n) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", case " + std::to_string(n));
        // Takes the texts in turn. With four databases the corpus has five entries, and cases 4, 9
        // and 14 get the full save.
        const std::size_t pick = n % corpus.size();
        const std::string text = mutator.Mutate(corpus[pick]);
        // Outside any try block, so an exception from the reader leaves the test body and gtest
        // reports a failure. The same holds for both loads below.
        Save::ParseSaveText(text);
        if (pick == databases.size()) {
            manager.ReplaceAllFromFullSave(text);
            continue;
        }
        // The database is not restored between cases, so each text is loaded over whatever the
        // earlier ones left behind.
        Save::SaveableDatabaseRootOnly_Base& database = *databases[pick];
        database.Load(text);
        // SaveFormatError is the one exception accepted here; any other ends the test as a
        // failure.
        try {
            Save::ParseSaveText(database.SaveDataString());
        } catch (const Save::SaveFormatError&) {
            // A write that cannot be made is refused as a whole; the stored text stays.
        }
    }
    Zentavo::Managers::GameStartup::Shutdown();
}

TEST_F(FuzzTest, MutatedContentFilesAreReportedNeverACrash) {
    const engine::LogCapture quiet;
    Zentavo::Managers::GameStartup::RegisterAll();
    const fs::path shipped = fs::path(engine::Application::contentPath()) / "resources";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(shipped)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // directory_iterator promises no order. Sorting lets a seed pick the same files on every
    // machine that has the same content.
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << shipped;

    char pattern[] = "/tmp/zentavo-fuzz-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    Mutator mutator(seed);
    for (std::uint64_t n = 0; n < cases; ++n) {
        // 7919 is prime, so the steps reach every file before one repeats, unless the number of
        // files is a multiple of it. With 100 files the order begins 0, 19, 38, 57.
        const fs::path& original = files[(n * 7919) % files.size()];
        SCOPED_TRACE("seed " + std::to_string(seed) + ", case " + std::to_string(n) + ", " +
                     original.filename().string());
        std::ifstream in(original, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The file name is kept because the asset is loaded by its stem below.
        const fs::path mutated = folder / original.filename();
        // The temporary stream closes at the end of the statement, so the loader finds the whole
        // text.
        std::ofstream(mutated, std::ios::binary) << mutator.Mutate(text.str());

        const engine::ScopedResources resources(folder.string());
        // Asks for the base type DataAsset, so files of different kinds go through the same call.
        // The result is not looked at: the case passes if the call returns.
        resources.registry().Load(original.stem().string(),
                                  static_cast<const engine::reflect::AssetReferenceType&>(
                                      engine::reflect::TypeOf<engine::DataAsset*>()));
        // Leaves the folder empty, so the next case again has only its own file there.
        fs::remove(mutated);
    }
    fs::remove_all(folder);
}

} // namespace
