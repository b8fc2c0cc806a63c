#include "race/RaceTestWorld.h"

#include "engine/core/SceneManager.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabaseHolder.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/GeneralRaceManager.h"
#include "game/race/RaceManager_Base.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/vehicle/ai/KARVO_AICarController.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"

#include <string>
#include <vector>

using namespace Zentavo;
using Common::CarStatType;
using InGameSystem::RacingSceneBuilder;
using KARVOTranslator::KarvoProxyControllerBase;

namespace {

// A street race of the content loaded from its builder, the player in the starter car.
class RaceFieldDrivesTest : public RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        RacingSceneBuilder::Register();
        spawnedReports =
            CarSystem::EventManager::OnAllCarsInRaceAreSpawned.SubscribeScoped([this] { ++allSpawned; });
    }

    InGameSystem::RaceManager_Base* LoadStarterCarRace() {
        CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance();
        starter = cars != nullptr ? cars->GetCarSOByID(cars->StarterCarId()) : nullptr;
        auto* race = Load<CarSystem::Race_SO>("Race_E_Street_Series_0");
        InGameSystem::ActiveRaceVariablesHolder_SO* holder = RacingSceneBuilder::ActiveRaceHolder();
        if (starter == nullptr || race == nullptr || holder == nullptr) {
            return nullptr;
        }
        holder->SetRaceSo(race);
        holder->SetTrackSo(race->Track());
        holder->SetSelectedCarDatabase(starter);
        engine::SceneManager::LoadScene(std::string(RacingSceneBuilder::SceneName));
        for (int i = 0; i < 40 && allSpawned == 0; ++i) {
            Frames(1);
        }
        const engine::GameObject* managers =
            engine::GameObject::Find(RacingSceneBuilder::RaceManagersObjectName);
        return managers != nullptr
                   ? managers->GetComponent<InGameSystem::GeneralRaceManager>()->ActiveRaceManager()
                   : nullptr;
    }

    static float Stat(CarSystem::CarDatabase_SO& car, CarStatType stat) {
        return car.GetCarUpgradeVariablesHolder().GetFinalStatValueByType(stat);
    }

    CarSystem::CarDatabase_SO* starter = nullptr;
    int allSpawned = 0;
    engine::ScopedSubscription spawnedReports;
};

} // namespace

// On the test ground a kit car of 300 to 450 N·m reaches 100 km/h in 3 to 20 s; the starter car must
// do the same in a real race, with the torque and top speed of its class, stats and upgrades.
TEST_F(RaceFieldDrivesTest, TheStarterCarAndTheFieldGoAsTheirStatsSay) {
    InGameSystem::RaceManager_Base* manager = LoadStarterCarRace();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(starter, nullptr);
    ASSERT_EQ(manager->karvoProxyControllerList.size(), 4u);

    std::vector<KARVO_CarControllerV3*> field;
    for (const auto& ref : manager->karvoProxyControllerList) {
        KarvoProxyControllerBase* proxy = ref.get();
        ASSERT_NE(proxy, nullptr);
        KARVO_CarControllerV3* kit = proxy->carControllerV3.get();
        ASSERT_NE(kit, nullptr);
        CarSystem::CarDatabase_SO* car = proxy->GetComponent<CarSystem::CarDatabaseHolder>()->CarDatabaseSO();
        ASSERT_NE(car, nullptr);
        EXPECT_FALSE(car->GetCarUpgradeVariablesHolder().UpgradeVariables().empty())
            << "the race's cars carry their upgrade levels";
        // Opponents race with handicapped copies of the stages, so only the player's values are
        // compared with the catalogue car as it stands.
        if (proxy == static_cast<KarvoProxyControllerBase*>(manager->playerProxyKarvoProxyController.get())) {
            EXPECT_FLOAT_EQ(kit->maxEngineTorque, Stat(*car, CarStatType::Acceleration));
            EXPECT_FLOAT_EQ(kit->maxspeed, Stat(*car, CarStatType::TopSpeed));
        }
        EXPECT_GT(kit->maxEngineTorque, 200.0f) << "an engine's torque, in N·m";
        EXPECT_LT(kit->maxEngineTorque, 800.0f);
        EXPECT_GT(kit->maxspeed, 140.0f) << "a top speed, in km/h";
        // The second row stands right behind the first; an opponent that sees a car ahead brakes
        // for it, and what is measured here is what the cars' stats give on a clear road.
        if (auto* driver = proxy->GetComponent<KARVO_AICarController>()) {
            driver->useRaycasts = false;
        }
        field.push_back(kit);
    }

    // A second on the grid, as the countdown gives, then the start.
    Frames(50);
    for (const KARVO_CarControllerV3* kit : field) {
        EXPECT_LT(kit->speed, 1.0f) << "held on the grid before the start";
    }
    InGameSystem::Events::EventManager::RaceStarted();
    KARVO_CarControllerV3* player = manager->playerProxyKarvoProxyController->carControllerV3.get();
    float toHundred = -1.0f;
    for (int frame = 1; frame <= 20 * 50 && toHundred < 0.0f; ++frame) {
        Frames(1);
        if (player->speed >= 100.0f) {
            toHundred = static_cast<float>(frame) * Step;
        }
        if (frame == 6 * 50) {
            for (const KARVO_CarControllerV3* kit : field) {
                EXPECT_GT(kit->speed, 40.0f) << kit->gameObject()->name << " after 6 s";
            }
        }
    }
    EXPECT_GT(toHundred, 3.0f);
    EXPECT_LT(toHundred, 20.0f) << "the starter car never reached 100 km/h";
}
