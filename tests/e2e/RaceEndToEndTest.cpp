// Boots the whole game headless on a store in a temporary data folder and lets the scripted player
// race: a race of each type loaded from the active race data, started by its opening film, driven
// through the player's own keys to its end, judged, paid and saved; then a second start on the same
// folder reads back what the races left.

#include "engine/assets/Resources.h"
#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/modules/EngineModules.h"
#include "engine/random/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/economy/challenges/Challenge.h"
#include "game/economy/challenges/ChallengesManager.h"
#include "game/economy/challenges/SeasonPassManager.h"
#include "game/economy/challenges/kinds/FinishXPlaceInRaceChallenge.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/shell/GameStartup.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/autoplay/AutoplayDriver.h"
#include "game/shell/autoplay/AutoplayVisit.h"
#include "tests/ConsentApproved.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Zentavo;

// What a start of the game leaves in the store, read back by the next start.
struct Progress {
    double cash = 0.0;
    int winStreak = 0;
    int loseStreak = 0;
    int level = 0;
    float experience = 0.0f;
    std::map<std::string, int> activeRaces;
    std::map<std::string, int> finishes;

    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out) {
    *out << "cash " << progress.cash << ", streaks " << progress.winStreak << "/" << progress.loseStreak
         << ", level " << progress.level << " xp " << progress.experience << ", lists";
    for (const auto& [list, index] : progress.activeRaces) {
        *out << " " << list << "@" << index << "x" << progress.finishes.at(list);
    }
}

class RaceEndToEndTest : public ::testing::Test {
protected:
    // Enough frames for the opening films and four races (drift runs its full clock).
    static constexpr int FrameBudget = 60000;

    void SetUp() override {
        folder = NewFolder();
        setenv("ZENTAVO_NTP_HOST", "", 1);
        engine::EngineModules::Install();
    }
    void TearDown() override {
        End();
        for (const std::string& made : folders) {
            fs::remove_all(made);
        }
    }

    std::string NewFolder() {
        char pattern[] = "/tmp/zentavo-races-XXXXXX";
        EXPECT_NE(mkdtemp(pattern), nullptr);
        folders.emplace_back(pattern);
        return pattern;
    }

    void Start(const std::string& on) {
        auto store = engine::SqliteKeyValueStore::Open(on + "/prefs.sqlite3");
        ASSERT_NE(store, nullptr);
        engine::PlayerPrefs::SetStore(std::move(store));
        engine::Random::InitState(11);
        testsupport::ApproveConsent();
        Managers::GameStartup::Boot();
    }

    static void End() {
        Managers::GameStartup::Shutdown();
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // Races until the scripted player has finished that many, as the executable's --autoplay does;
    // every line it printed goes to printed when asked.
    static std::vector<std::string> Race(int races, std::vector<std::string>* printed = nullptr) {
        // The races alone: what the garage and store visits between races spend and give is their
        // areas' to check, so the wallet here moves by the races' payouts and the tutorials' buys.
        Autoplay::AutoplayVisit::ClearRegistered();
        std::ostringstream lines;
        Autoplay::AutoplayDriver driver(lines, races);
        for (int frame = 0; frame < FrameBudget && !driver.Done(); ++frame) {
            driver.BeforeFrame();
            engine::Engine::Step(1.0f / 60.0f);
            driver.AfterFrame();
        }
        std::vector<std::string> result;
        std::istringstream read(lines.str());
        // The between-race visits print their own actions; the races' lines are the ones read here.
        for (std::string line; std::getline(read, line);) {
            if (printed != nullptr) {
                printed->push_back(line);
            }
            if (line.rfind("autoplay: race ", 0) == 0) {
                result.push_back(line);
            }
        }
        return result;
    }

    static Progress Read() {
        Progress progress;
        progress.cash = Common::Currency::LocalCurrencyManager_SO::Instance()
                            .GetCurrencyVariable(Common::LocalCurrencyType::CASH)
                            ->Value;
        const Common::GlobalVariablesHolder_SO& globals = Common::GlobalVariablesHolder_SO::Instance();
        progress.winStreak = globals.WinStreak;
        progress.loseStreak = globals.LoseStreak;
        progress.level = globals.GetPlayerLevelData().CurrentLevel()->Value;
        progress.experience = globals.GetPlayerLevelData().XpGainedInThisLevel()->Value;
        for (const auto* list : CarSystem::AllRaceListHolders_SO::Instance()->Items()) {
            progress.activeRaces[list->name] = list->GetActiveRaceIndex();
            progress.finishes[list->name] = list->RaceFinishCount();
        }
        return progress;
    }

    static double RewardOf(const std::string& line) {
        const std::string::size_type at = line.find("reward ");
        return at == std::string::npos ? -1.0 : std::stod(line.substr(at + 7));
    }

    // The opponents' set-up reseeds the shared generator from the clock afterwards: a fixed clock
    // makes every run draw the same numbers.
    engine::ManualClock clock;
    engine::ClockOverride fixedClock{clock};
    std::string folder;
    std::vector<std::string> folders;
};

TEST_F(RaceEndToEndTest, ARaceOfEachTypeIsPaidSavedAndReadBackAfterARestart) {
    engine::LogCapture capture;
    Start(folder);
    const Progress before = Read();
    // The scripted player launches and shifts in the windows the dial shows, as a player would.
    std::vector<int> shifts;
    InGameSystem::Events::EventManager::OnDragShiftQuality.Subscribe(
        &shifts, [&shifts](int quality) { shifts.push_back(quality); });
    // What the player spends (the upgrade the first-upgrade tutorial leads to) comes off the wallet.
    double spent = 0.0;
    Common::EventManager::OnCurrencyChange.Subscribe(
        &spent, [&spent](Common::LocalCurrencyType type, double difference) {
            spent += type == Common::LocalCurrencyType::CASH && difference < 0.0 ? -difference : 0.0;
        });
    // A new player's first race is the one the tutorial leads to; then the plan's three.
    const std::vector<std::string> lines = Race(4);
    InGameSystem::Events::EventManager::OnDragShiftQuality.Unsubscribe(&shifts);
    Common::EventManager::OnCurrencyChange.Unsubscribe(&spent);
    EXPECT_FALSE(shifts.empty());
    EXPECT_EQ(std::count(shifts.begin(), shifts.end(), static_cast<int>(Common::ShiftQuality::BAD)), 0)
        << testing::PrintToString(shifts);
    ASSERT_EQ(lines.size(), 4u) << "four races finish in the frame budget; "
                                << testing::PrintToString(capture.TextsAt(engine::LogLevel::Warning));
    const char* types[] = {" STREET ", " STREET ", " DRAG ", " DRIFT "};
    double paid = 0.0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].find(types[i]), std::string::npos) << lines[i];
        EXPECT_EQ(lines[i].rfind("autoplay: race ", 0), 0u) << lines[i];
        paid += RewardOf(lines[i]);
    }
    const Progress after = Read();
    EXPECT_DOUBLE_EQ(after.cash, before.cash + paid - spent);
    // Through the screens a new player's first street race is the career's: it opens the drag and
    // drift series.
    EXPECT_EQ(after.finishes.at("RaceList_E_Street_Series"),
              before.finishes.at("RaceList_E_Street_Series") + 1)
        << "the tutorial's race";
    EXPECT_EQ(after.finishes.at("RaceList_E_Career"), before.finishes.at("RaceList_E_Career") + 1);
    EXPECT_EQ(after.finishes.at("RaceList_E_Drag_Series"), before.finishes.at("RaceList_E_Drag_Series") + 1);
    EXPECT_EQ(after.finishes.at("RaceList_E_Drift_Series"),
              before.finishes.at("RaceList_E_Drift_Series") + 1);
    EXPECT_EQ(after.winStreak + after.loseStreak > 0, true);
    EXPECT_GT(after.experience + static_cast<float>(after.level - before.level), before.experience);
    // A won street race moved its category on; a lost one kept it.
    const bool streetWon = lines[1].find("won yes") != std::string::npos;
    EXPECT_EQ(after.activeRaces.at("RaceList_E_Career"),
              before.activeRaces.at("RaceList_E_Career") + (streetWon ? 1 : 0));
    End();

    Start(folder);
    Progress readBack = after;
    // The lose streak lives for the session only.
    readBack.loseStreak = 0;
    EXPECT_EQ(Read(), readBack) << "a second start reads back what the races left";
    EXPECT_EQ(capture.TextsAt(engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(RaceEndToEndTest, AFreshPlayerFollowsTheFirstTutorialIntoItsRace) {
    Start(folder);
    std::vector<std::string> printed;
    const std::vector<std::string> lines = Race(2, &printed);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("autoplay: race Race_E_Street_Series_0 STREET finished", 0), 0u)
        << "the welcome's race comes first: " << lines[0];
    const auto completed =
        std::find(printed.begin(), printed.end(), "autoplay: tutorial first_race completed");
    ASSERT_NE(completed, printed.end()) << testing::PrintToString(printed);
    EXPECT_LT(std::find(printed.begin(), printed.end(), lines[0]), completed)
        << "completed once its race is over";
    EXPECT_EQ(std::count(printed.begin(), printed.end(), *completed), 1);
}

TEST_F(RaceEndToEndTest, TheSameSeedGivesTheSameRaces) {
    Start(folder);
    const std::vector<std::string> first = Race(2);
    const Progress firstProgress = Read();
    End();
    clock.SetNowUtc(engine::DateTime::FromUtc(2024, 1, 1));
    Start(NewFolder());
    const std::vector<std::string> second = Race(2);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(second, first);
    EXPECT_EQ(Read(), firstProgress);
}

TEST_F(RaceEndToEndTest, TheBundledSeasonIsCurrentAndARaceFeedsTheChallenges) {
    // Inside the season the bundled title data runs.
    clock.SetNowUtc(engine::DateTime::FromUtc(2026, 12, 15));
    Start(folder);
    const Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance();
    ASSERT_NE(global, nullptr);
    Managers::SeasonPassManager* seasonPass = global->seasonPassManager.get();
    ASSERT_NE(seasonPass, nullptr);
    EXPECT_NE(seasonPass->GetSeasonPassData(), nullptr) << "the bundled season is current at start-up";

    // A street race with opponents finishes in one of eight places.
    auto description = std::make_unique<Managers::FinishXPlaceInRaceChallenge>();
    description->TargetValue = 8.0f;
    description->FilterByRaceType = true;
    description->RaceType = Common::RaceType::STREET;
    Common::Challenge anyPlace(std::move(description));
    global->challengesManager.get()->RegisterChallenge(anyPlace);

    const std::vector<std::string> lines = Race(1);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_NE(lines[0].find(" STREET "), std::string::npos) << lines[0];
    EXPECT_FLOAT_EQ(anyPlace.CurrentValue(), 1.0f) << "the race end counted the finished race";
    global->challengesManager.get()->UnRegisterChallenge(anyPlace);
}

} // namespace
