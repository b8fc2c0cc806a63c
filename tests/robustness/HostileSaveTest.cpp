// Hostile and damaged stored texts through the real start-up: the game is booted on a store in a
// temporary data folder that holds a player's progress, one stored text is replaced by a hostile
// one, and the game is started twice more. Each start must run, keep every value that could be
// read, keep the hostile text aside unchanged, and say once what happened.

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/modules/EngineModules.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/Stock_SO.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/GameStartup.h"
#include "tests/ConsentApproved.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::reflect::Json;
using Zentavo::Common::LocalCurrencyType;
using Zentavo::Common::Currency::LocalCurrencyManager_SO;

// Both values differ from zero, so a fall back to zero shows. 4321 is exact in a double, which
// lets the checks compare with plain equality.
constexpr double PlayerCash = 4321.0;
constexpr int PlayerWinStreak = 3;
constexpr const char* SpentStock = "Stock_A_Daily_Car_Delivery";

// What a start showed of the player's progress.
struct Seen {
    double cash = 0.0;
    double fuel = 0.0;
    int winStreak = 0;
    // -1 means the stock could not be loaded, which stays distinct from the 0 the test saves.
    int spentStockCount = -1;
    std::vector<std::string> errors;
    std::vector<std::string> notices;
};

// The stored text with the value at a JSON pointer replaced by raw text (which need not be JSON).
std::string WithValue(const std::string& stored, const std::string& pointer, const std::string& raw) {
    // Raw text need not be JSON, so it cannot be put into the document itself. A marker string
    // takes its place, and after dumping, the marker is replaced together with its quotes:
    // {"ws":3} with /ws and -4 becomes {"ws":"@@hostile@@"} and then {"ws":-4}.
    Json document = Json::parse(stored);
    document[Json::json_pointer(pointer)] = "@@hostile@@";
    std::string text = document.dump();
    const std::string mark = "\"@@hostile@@\"";
    text.replace(text.find(mark), mark.size(), raw);
    return text;
}

// One stored text to damage. The function hostile receives the text the game really wrote under
// key, so a case can change a single value and leave the rest true to the format.
struct Case {
    const char* name;
    const char* key;
    std::function<std::string(const std::string& stored)> hostile;
    // What must still hold after the start; the stored text's own values may be gone when it does
    // not parse at all.
    std::function<void(const Seen&)> check;
};

// For damage to some other field: both known values must come through.
void CashAndStreakKept(const Seen& seen) {
    EXPECT_EQ(seen.cash, PlayerCash);
    EXPECT_EQ(seen.winStreak, PlayerWinStreak);
}

// For a damaged win streak, whose own value cannot be expected back.
void CashKept(const Seen& seen) {
    EXPECT_EQ(seen.cash, PlayerCash);
}

// For a damaged cash balance, the reverse of the case above.
void StreakKept(const Seen& seen) {
    EXPECT_EQ(seen.winStreak, PlayerWinStreak);
}

// Checked after both later starts in every case, even where the text does not parse at all. A NaN
// balance fails too, since every ordered comparison with NaN is false.
void NothingNegative(const Seen& seen) {
    EXPECT_GE(seen.cash, 0.0);
    EXPECT_GE(seen.fuel, 0.0);
    EXPECT_GE(seen.winStreak, 0);
}

class HostileSaveTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zentavo-hostile-XXXXXX";
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // folder.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        setenv("ZENTAVO_NTP_HOST", "", 1);
        engine::EngineModules::Install();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::PlayerNotices::Clear();
        // Comes after the store is dropped, so the database file is no longer open through
        // PlayerPrefs when its folder goes.
        fs::remove_all(folder);
    }

    void Open() {
        auto store = engine::SqliteKeyValueStore::Open(folder + "/prefs.sqlite3");
        ASSERT_NE(store, nullptr);
        engine::PlayerPrefs::SetStore(std::move(store));
    }
    // Dropping the store between starts means the next one has to read its progress from the file,
    // as a new process would.
    void Close() {
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // One start as the executable makes it, a few frames, then an orderly quit.
    Seen Start(const std::function<void()>& play = {}) {
        // Declared first and read after Close, so errors logged while quitting are counted as
        // well.
        engine::LogCapture capture;
        engine::PlayerNotices::Clear();
        Open();
        Zentavo::Managers::GameStartup::RegisterAll();
        // The content must be in order, so that whatever a start reports comes from the stored
        // text.
        EXPECT_EQ(Zentavo::SaveSystem::SaveManager::StartupContentProblems(), std::vector<std::string>{});
        testsupport::ApproveConsent();
        Zentavo::Managers::GameStartup::Boot();
        for (int i = 0; i < 20; ++i) {
            engine::Engine::Step(1.0f / 60.0f);
        }
        // Runs once the game is up and before the values are read, so what it sets already shows
        // in the result.
        if (play) {
            play();
        }
        Seen seen;
        // Read before Shutdown, while the game's objects still hold their values.
        auto& wallet = LocalCurrencyManager_SO::Instance();
        seen.cash = wallet.Balance(LocalCurrencyType::CASH);
        seen.fuel = wallet.Balance(LocalCurrencyType::FUEL);
        seen.winStreak = Zentavo::Common::GlobalVariablesHolder_SO::Instance().WinStreak;
        if (auto* stock = engine::Resources::Load<Zentavo::Common::Stock_SO>(SpentStock)) {
            seen.spentStockCount = stock->StockCountVariable();
        }
        seen.notices = engine::PlayerNotices::All();
        Zentavo::Managers::GameStartup::Shutdown();
        Close();
        seen.errors = capture.TextsAt(engine::LogLevel::Error);
        return seen;
    }

    std::string Stored(const std::string& key) {
        auto store = engine::SqliteKeyValueStore::Open(folder + "/prefs.sqlite3");
        return store->GetString(key);
    }
    void Store(const std::string& key, const std::string& text) {
        auto store = engine::SqliteKeyValueStore::Open(folder + "/prefs.sqlite3");
        ASSERT_TRUE(store->SetString(key, text));
    }
    // Every text kept aside for a key, under whatever name the copies take.
    std::vector<std::string> CopiesAside(const std::string& key) {
        auto store = engine::SqliteKeyValueStore::Open(folder + "/prefs.sqlite3");
        std::vector<std::string> copies;
        // The search by prefix also returns the key itself, which is skipped. Other keys that
        // begin alike may be among the copies; that does no harm, as the test looks for one exact
        // text.
        for (const std::string& other : store->KeysStartingWith(key)) {
            if (other != key) {
                copies.push_back(store->GetString(other));
            }
        }
        return copies;
    }

    std::string folder;
};

TEST_P(HostileSaveTest, StartsKeepWhatCanBeReadAndSetTheRestAside) {
    const Case& c = GetParam();
    const Seen first = Start([] {
        LocalCurrencyManager_SO::Instance().Set(LocalCurrencyType::CASH, PlayerCash);
        Zentavo::Common::GlobalVariablesHolder_SO::Instance().WinStreak = PlayerWinStreak;
        // The emptied stock is a witness outside the damaged text: its 0 must still be there after
        // both later starts.
        engine::Resources::Load<Zentavo::Common::Stock_SO>(SpentStock)->SetStockCountToSavedValue(0);
        ASSERT_TRUE(Zentavo::SaveSystem::SaveManager::Instance().SaveAll());
    });
    // A start without errors here ties the errors of the next one to the replaced text.
    ASSERT_EQ(first.errors, std::vector<std::string>{});
    const std::string stored = Stored(c.key);
    // An empty text would mean the game saves nothing under this key, and the case would then
    // damage nothing.
    ASSERT_FALSE(stored.empty()) << c.key;
    const std::string hostile = c.hostile(stored);
    Store(c.key, hostile);

    const Seen damaged = Start();
    c.check(damaged);
    NothingNegative(damaged);
    EXPECT_EQ(damaged.spentStockCount, 0) << "another database's progress is untouched";
    EXPECT_FALSE(damaged.errors.empty()) << "the damage is logged";
    // Some cases store ten million characters, so a message quoting the whole value would break
    // this limit.
    for (const std::string& line : damaged.errors) {
        EXPECT_LT(line.size(), 20'000u) << "log lines stay short";
    }
    const auto told =
        std::count_if(damaged.notices.begin(), damaged.notices.end(), [](const std::string& text) {
            return text.find("could not be read") != std::string::npos;
        });
    EXPECT_EQ(told, 1) << "the player is told once";
    const std::vector<std::string> copies = CopiesAside(c.key);
    // Compared whole, so a copy that was shortened or written anew does not count.
    EXPECT_NE(std::find(copies.begin(), copies.end(), hostile), copies.end())
        << "the text is kept aside unchanged";

    // The start after that runs on what the damaged start saved: nothing it kept is lost.
    const Seen again = Start();
    c.check(again);
    NothingNegative(again);
    EXPECT_EQ(again.spentStockCount, 0);
}

// Brackets are balanced, so depth is the only thing out of the ordinary: Deep(3) is [[[]]].
std::string Deep(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}

// The pointers use the short names of the saved text: /ws is the win streak, /cm/dct/0/v the cash
// and /cm/dct/3/v the fuel. A check asks only for what the damage leaves readable: a bad /ws still
// requires the cash, a bad cash value still requires the streak. Where the text as a whole may be
// lost, the check is empty and the common ones in the test body remain.
const Case Cases[] = {
    {"DeepNestingAsTheWholeText", "GlobalVariables",
     [](const std::string&) { return R"({"lp":)" + Deep(70000) + R"(,"ws":1})"; }, [](const Seen&) {}},
    {"DeepNestingInOneValue", "GlobalVariables",
     [](const std::string& s) { return WithValue(s, "/lp", Deep(300)); }, [](const Seen&) {}},
    {"WrongType", "GlobalVariables", [](const std::string& s) { return WithValue(s, "/ws", R"("three")"); },
     CashKept},
    {"HugeNumber", "GlobalVariables", [](const std::string& s) { return WithValue(s, "/ws", "1e308"); },
     CashKept},
    {"NegativeBalance", "GlobalVariables",
     [](const std::string& s) { return WithValue(s, "/cm/dct/0/v", "-500.0"); }, StreakKept},
    {"BalanceNotANumber", "GlobalVariables",
     [](const std::string& s) { return WithValue(s, "/cm/dct/0/v", R"("NaN")"); }, StreakKept},
    {"FuelWithAFraction", "GlobalVariables",
     [](const std::string& s) { return WithValue(s, "/cm/dct/3/v", "2.5"); },
     [](const Seen& seen) {
         CashAndStreakKept(seen);
         // Of the stored 2.5 the whole part is kept, rather than the value being dropped.
         EXPECT_EQ(seen.fuel, 2.0);
     }},
    {"NegativeStreak", "GlobalVariables", [](const std::string& s) { return WithValue(s, "/ws", "-4"); },
     [](const Seen& seen) {
         CashKept(seen);
         // The stored -4 must come back as 0.
         EXPECT_EQ(seen.winStreak, 0);
     }},
    {"UnknownEnumerationValue", "GlobalVariables",
     [](const std::string& s) { return WithValue(s, "/cs", "99"); }, CashAndStreakKept},
    {"UnknownEnumerationName", "GlobalVariables",
     [](const std::string& s) { return WithValue(s, "/cs", '"' + std::string(10'000'000, 'Q') + '"'); },
     CashAndStreakKept},
    {"TenMegabytesInATimeSpan", "GlobalVariables",
     [](const std::string& s) { return WithValue(s, "/lotd", '"' + std::string(10'000'000, '9') + '"'); },
     CashAndStreakKept},
    {"InvalidUtf8", "GlobalVariables",
     [](const std::string& s) { return WithValue(s, "/lp", "\"\xFF\xFE\""); }, [](const Seen&) {}},
    {"Truncated", "GlobalVariables", [](const std::string& s) { return s.substr(0, s.size() / 2); },
     [](const Seen&) {}},
    {"RaceListsUnreadable", "AllRaceListHolders",
     [](const std::string& s) { return s.substr(0, s.size() - 3); }, CashAndStreakKept},
    {"GarageListWithABadElement", "Garage", [](const std::string& s) { return WithValue(s, "/gl/0", "7"); },
     CashAndStreakKept},
};

INSTANTIATE_TEST_SUITE_P(Texts, HostileSaveTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // gtest makes this part of the test's name, so each case name must be
                             // unique and consist of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

} // namespace
