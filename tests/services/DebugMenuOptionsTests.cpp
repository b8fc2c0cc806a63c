// The debug menu: reachable by name in builds with the debug tools, with its currency fields held
// at zero or above, and absent from every symbol of a build without them.

#include "ServicesTestSupport.h"

#include "engine/core/GameObject.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllPerformanceParts_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/debug/DebugMenuOptions.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace Zentavo;

class DebugMenuOptionsTest : public servicestest::ServicesTest {};

#if defined(ZV_DEBUG_MENU)

TEST_F(DebugMenuOptionsTest, OptionsAreReachableByNameAndCurrencyStaysAtZeroOrAbove) {
    Debugging::DebugMenuOptions::RegisterWithDebugMenu();
    const engine::DebugMenuOption* cash = engine::DebugMenu::Find("CashCurrency");
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->category, "Currency");
    cash->setInt(2500);
    EXPECT_EQ(cash->getInt(), 2500);
    cash->setInt(-40);
    EXPECT_EQ(cash->getInt(), 0);
    EXPECT_EQ(Common::Currency::LocalCurrencyManager_SO::Instance().Balance(Common::LocalCurrencyType::CASH),
              0.0);

    int changes = 0;
    Common::EventManager::OnRewardedVideoStateChanged.Subscribe(this, [&] { ++changes; });
    engine::DebugMenu::Find("IsRewardedReady")->setBool(true);
    EXPECT_TRUE(Common::GlobalVariablesHolder_SO::Instance().IsRewardedVideoReady);
    EXPECT_EQ(changes, 1);
    Common::EventManager::OnRewardedVideoStateChanged.Unsubscribe(this);

    // Outside the 3D map no category is selected: -1, and writes change nothing.
    engine::DebugMenu::Find("RaceIndex")->setInt(5);
    EXPECT_EQ(engine::DebugMenu::Find("RaceIndex")->getInt(), -1);
    EXPECT_EQ(engine::DebugMenu::Find("ActiveCategory")->getText(), "Open A Race Category");
    // Options that need a scene object do nothing without it.
    for (const char* name : {"WinTheRaceInstantly", "HideAICars", "RACETRACK_D_CLOSE_BARRIERS", "EClass"}) {
        engine::DebugMenu::Find(name)->press();
    }
}

TEST_F(DebugMenuOptionsTest, PerformancePartsAreMadeOnlyForTheActiveCarsClassAndMaker) {
    // The start-up registers the options and gives a new player a car.
    Managers::GameStartup::Boot();
    StepUntil([] { return false; }, 5);
    const CarSystem::CarDatabase_SO* car = CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
    ASSERT_NE(car, nullptr);
    std::vector<int> before;
    for (const CarSystem::PerformancePart* part : CarSystem::AllPerformanceParts_SO::Instance()->AllParts()) {
        before.push_back(part->TotalCount());
    }
    engine::DebugMenu::Find("CreatePerformanceParts")->press();
    std::size_t i = 0;
    int made = 0;
    for (const CarSystem::PerformancePart* part : CarSystem::AllPerformanceParts_SO::Instance()->AllParts()) {
        const bool fits = part->CarClass() == car->CarClass() &&
                          (part->CarManufacturer() == CarSystem::CarManufacturer::GENERIC ||
                           part->CarManufacturer() == car->Manufacturer());
        EXPECT_EQ(part->TotalCount(), before[i++] + (fits ? 1 : 0));
        made += fits ? 1 : 0;
    }
    EXPECT_GT(made, 0);
}

TEST_F(DebugMenuOptionsTest, TheBarrierGroupIsRememberedOnceSwitchedOff) {
    Debugging::DebugMenuOptions::RegisterWithDebugMenu();
    engine::GameObject* barriers = engine::GameObject::Create("barriers_n_props");
    engine::DebugMenu::Find("RACETRACK_D_CLOSE_BARRIERS")->press();
    EXPECT_FALSE(barriers->activeSelf());
    engine::DebugMenu::Find("RACETRACK_D_ENABLE_BARRIERS")->press();
    EXPECT_TRUE(barriers->activeSelf());
}

#endif

// nm over the game library and the executable: the options object's symbols are there exactly
// when the build has the debug tools.
TEST(DebugMenuSymbolsTest, OnlyBuildsWithTheDebugToolsCarryTheDebugMenu) {
    const char* binaryDir = std::getenv("ZENTAVO_TEST_BINARY_DIR");
    if (binaryDir == nullptr) {
        GTEST_SKIP() << "run through ctest, which names the build folder";
    }
    const std::string command = "nm -C " + std::string(binaryDir) + "/zentavo-racing " +
                                std::string(binaryDir) +
                                "/libzentavo_game.* 2>/dev/null | grep -c DebugMenuOptions";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 64> buffer{};
    const std::string count = fgets(buffer.data(), buffer.size(), pipe) != nullptr ? buffer.data() : "0";
    pclose(pipe);
#if defined(ZV_DEBUG_MENU)
    EXPECT_GT(std::stoi(count), 0);
#else
    EXPECT_EQ(std::stoi(count), 0);
#endif
}

} // namespace
