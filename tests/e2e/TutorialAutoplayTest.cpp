// A new player's first races, played by the scripted player through the screens on a fresh store: the
// self-starting tutorials come up where they wait (the first race, the map, the first upgrade in the
// main menu, the first part once a pack has brought one), each led to its end by pressing what its
// popups focus, and each reported once.

#include "engine/assets/Resources.h"
#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/modules/EngineModules.h"
#include "engine/platform/Application.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/random/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/economy/cards/PerformancePartCard.h"
#include "game/foundation/common/EnumTable.h"
#include "game/shell/GameStartup.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/autoplay/AutoplayDriver.h"
#include "game/shell/autoplay/AutoplayVisit.h"
#include "game/shell/autoplay/GarageVisit.h"
#include "game/shell/autoplay/StoreVisit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Zentavo;

class TutorialAutoplayTest : public ::testing::Test {
protected:
    static constexpr int Races = 5;
    // After this many races the player opens a pack that brings a part for the car.
    static constexpr int RacesBeforeThePack = 3;
    static constexpr int FrameBudget = 150000;

    void SetUp() override {
        char pattern[] = "/tmp/zentavo-tutorial-autoplay-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        saved = engine::Application::launchOptions();
        engine::LaunchOptions options = saved;
        options.dataDir = folder;
        engine::Application::Configure(options);
        setenv("ZENTAVO_NTP_HOST", "", 1);
        engine::EngineModules::Install();
        auto store = engine::SqliteKeyValueStore::Open(folder + "/prefs.sqlite3");
        ASSERT_NE(store, nullptr);
        engine::PlayerPrefs::SetStore(std::move(store));
        engine::Random::InitState(11);
    }
    void TearDown() override {
        Managers::GameStartup::Shutdown();
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Application::Configure(saved);
        fs::remove_all(folder);
    }

    // Plays until the races are run, the clock going with the frames. Every printed line is returned.
    std::vector<std::string> Play() {
        // The visits register once per process; another test of this program may have cleared them.
        if (Autoplay::AutoplayVisit::CreateAll().empty()) {
            Autoplay::AutoplayVisit::Register([] { return std::make_unique<Autoplay::StoreVisit>(); });
            Autoplay::AutoplayVisit::Register([] { return std::make_unique<Autoplay::GarageVisit>(); });
        }
        Managers::GameStartup::Boot();
        std::ostringstream printed;
        Autoplay::AutoplayDriver driver(printed, Races);
        std::int64_t racesSeen = 0;
        for (int frame = 0; frame < FrameBudget && !driver.Done(); ++frame) {
            driver.BeforeFrame();
            engine::Engine::Step(1.0f / 60.0f);
            clock.Advance(engine::TimeSpan::FromSeconds(1.0 / 60.0));
            driver.AfterFrame();
            if (driver.FinishedRaces() != racesSeen) {
                racesSeen = driver.FinishedRaces();
                if (racesSeen == RacesBeforeThePack) {
                    GiveAPartForTheCar();
                }
            }
        }
        std::vector<std::string> lines;
        std::istringstream read(printed.str());
        for (std::string line; std::getline(read, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // The part card a pack gives (a new player earns the first pack on the seventh day, or with
    // gold): a part the active car can take, of the first upgrade type that offers one.
    void GiveAPartForTheCar() {
        CarSystem::CarDatabase_SO* car = CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
        CarSystem::PerformancePartsManager* parts =
            Managers::ReferenceManager_Global::Instance()->performancePartsManager.get();
        ASSERT_NE(car, nullptr);
        ASSERT_NE(parts, nullptr);
        for (const Common::CarUpgradeType type : Common::EnumValues<Common::CarUpgradeType>()) {
            if (CarSystem::PerformancePart* part = parts->GetCompatiblePerformanceParts(*car, type).First()) {
                StoreSystem::PerformancePartCard(1, 1.0f, part).OnCardEarned();
                given = part;
                return;
            }
        }
        FAIL() << "no part fits the starter car";
    }

    engine::ManualClock clock{engine::DateTime::FromUtc(2031, 4, 1, 9)};
    engine::ClockOverride fixedClock{clock};
    CarSystem::PerformancePart* given = nullptr;
    std::string folder;
    engine::LaunchOptions saved;
};

TEST_F(TutorialAutoplayTest, ANewPlayerIsLedThroughEverySelfStartingTutorialOnce) {
    const engine::LogCapture capture;
    // A new player: the first scene asks for the consent, and the scripted player confirms it.
    const std::vector<std::string> lines = Play();
    for (const char* group : {"first_race", "map_intro", "first_upgrade", "first_performance_part"}) {
        const std::string completed = std::string("autoplay: tutorial ") + group + " completed";
        EXPECT_EQ(std::count(lines.begin(), lines.end(), completed), 1) << completed << "\n"
                                                                        << testing::PrintToString(lines);
    }
    // The last one ends with the part in a slot, fitted by pressing what the tutorial focused (the
    // garage visit, which fits parts on its own, prints a line for each).
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->UseCount(), 1) << testing::PrintToString(lines);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("autoplay: fit ", 0) == 0; }),
              0)
        << testing::PrintToString(lines);
    EXPECT_EQ(capture.TextsAt(engine::LogLevel::Error), std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(fs::path(folder) / "analytics.jsonl"))
        << "analytics reach their file once approved";
}

} // namespace
