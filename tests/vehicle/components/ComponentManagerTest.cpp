/*
 * Checks how the component manager drives a car's components and what it strips, hides or freezes
 * in a garage. A recording component logs the calls it receives, and the resulting sequence is
 * compared with the expected one for race and garage scenes. The garage fixture builds a player
 * car while it is inactive, activates it, and then measures how long the kit controller runs
 * before it is switched off. Static CarSystem events wake the car or announce its spawn.
 */
#include "vehicle/components/ComponentsFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/race/CarCheckPointController.h"
#include "game/vehicle/ai/KARVO_AISteeringController.h"
#include "game/vehicle/components/CarComponentsSetUp.h"
#include "game/vehicle/components/CarLightController.h"
#include "game/vehicle/assists/PlayerVehicleAutoGasAndBrake.h"

#include <memory>

using namespace Zentavo;
using InGameSystem::CarComponent;
using InGameSystem::CarComponentManager;
using InGameSystem::CarReferenceHolderOnCarPrefab;

namespace {

// Writes each call the manager hands it into a shared log, with the frame it came in.
class RecordingComponent : public CarComponent {
public:
    // The race-only flag is set in the constructor, so it is known before the manager first looks
    // at the component. The log is shared by pointer and therefore outlives components that get
    // removed.
    explicit RecordingComponent(std::shared_ptr<std::vector<std::string>> calls, bool raceOnly = false)
        : calls(std::move(calls)) {
        raceSceneOnlyComponent = raceOnly;
    }

    void Init(CarReferenceHolderOnCarPrefab& holder) override {
        CarComponent::Init(holder);
        Record("Init");
    }
    void DelayInit() override { Record("DelayInit@" + std::to_string(engine::Time::frameCount)); }
    void OnEnableInit() override { Record("Enable"); }
    void OnDisableInit() override { Record("Disable"); }

private:
    void Record(const std::string& call) { calls->push_back(name + ":" + call); }

    std::shared_ptr<std::vector<std::string>> calls;
};

RecordingComponent* AddRecorder(engine::GameObject& car, const char* name,
                                const std::shared_ptr<std::vector<std::string>>& calls, bool raceOnly) {
    // The name is set only after the component was added; this works because the car is still
    // inactive and no logged call has come yet.
    auto* component = car.AddComponent<RecordingComponent>(calls, raceOnly);
    component->name = name;
    return component;
}

} // namespace

TEST_F(ComponentsTest, ManagerDrivesComponentsAndRemovesRaceOnlyOnesOutsideRaces) {
    struct Case {
        bool raceScene;
        std::vector<std::string> expected;
    };
    // Entries ending in @ are completed with a frame number later. The order matters: every Init
    // comes before the first Enable, and in the garage the race-only component is gone before it
    // could log anything.
    const std::vector<Case> cases = {
        {true,
         {"Any:Init", "Race:Init", "Any:Enable", "Race:Enable", "Any:DelayInit@", "Race:DelayInit@",
          "Any:Disable", "Race:Disable"}},
        {false, {"Any:Init", "Any:Enable", "Any:DelayInit@", "Any:Disable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raceScene ? "race scene" : "garage scene");
        engine::Engine::Reset();
        SetScene(c.raceScene, false);
        auto calls = std::make_shared<std::vector<std::string>>();
        engine::GameObject& car = InactiveCar();
        auto* any = AddRecorder(car, "Any", calls, false);
        auto* race = AddRecorder(car, "Race", calls, true);
        CarComponentManager& manager = Assemble(car, {any, race});
        const int createdAt = engine::Time::frameCount;

        // A removed component leaves a null in its slot in both lists, so the other indexes stay
        // valid, while CarComponents() leaves the empty slot out.
        EXPECT_EQ(manager.carComponents[1] == nullptr, !c.raceScene);
        EXPECT_EQ(manager.carReferenceHolder->carComponents[1] == nullptr, !c.raceScene);
        EXPECT_EQ(manager.carReferenceHolder->CarComponents().size(), c.raceScene ? 2u : 1u);
        Steps(3);
        car.SetActive(false);

        // The delayed step comes one frame after creation.
        std::vector<std::string> expected = c.expected;
        for (std::string& call : expected) {
            if (call.ends_with("@")) {
                call += std::to_string(createdAt + 1);
            }
        }
        EXPECT_EQ(*calls, expected);
    }
}

TEST_F(ComponentsTest, GarageCarHidesItsRacePartsAndSwitchesOffItsAssists) {
    engine::GameObject& car = InactiveCar();
    auto* checkpoints = car.AddComponent<InGameSystem::CarCheckPointController>();
    auto* autoGas = car.AddComponent<KARVOTranslator::PlayerVehicleAutoGasAndBrake>();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", car.transform());
    engine::GameObject* exhaust = engine::GameObject::Create("Exhaust", car.transform());
    engine::GameObject* body = engine::GameObject::Create("Body", car.transform());
    auto* holder = car.AddComponent<CarReferenceHolderOnCarPrefab>();
    auto* manager = car.AddComponent<CarComponentManager>();
    manager->carReferenceHolder = holder;
    manager->carCheckPointController = checkpoints;
    manager->carUICanvas = canvas->transform();
    // The null entry must be skipped without harm. Body is in none of the manager's references and
    // so has to stay visible.
    manager->exhaustTRs = {exhaust->transform(), nullptr};
    car.SetActive(true);

    EXPECT_FALSE(checkpoints->enabled());
    EXPECT_FALSE(autoGas->enabled());
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_FALSE(exhaust->activeSelf());
    EXPECT_TRUE(body->activeSelf());
}

namespace {

// A player's street car in a garage, floating without gravity so it rests or slides as told.
class GarageCarTest : public ComponentsTest {
protected:
    KARVOTranslator::PlayerKarvoProxyController& GarageCar(engine::Vector3 velocity) {
        engine::GameObject& car = InactiveCar("Garage Car");
        kit = Vehicle::RaceCarTemplates::BuildInto(
            car, Vehicle::RaceCarTemplates::Load(Common::RaceType::STREET, true));
        body = car.GetComponent<engine::Rigidbody>();
        body->useGravity = false;
        // The components go on while the car is still inactive, so they wake together on a
        // finished car. The speed is given only after activation.
        InGameSystem::CarComponentsSetUp::AddTo(car, true);
        car.SetActive(true);
        body->SetVelocity(velocity);
        return *car.GetComponent<KARVOTranslator::PlayerKarvoProxyController>();
    }

    // Seconds from now until the kit controller stops, or -1 when it runs on for seconds.
    float SecondsUntilFrozen(float seconds) const {
        return RunUntil(seconds, [this] { return !kit->enabled(); });
    }

    // Both pointers follow the car built last; a test with two cars has to keep the earlier kit
    // itself.
    KARVO_CarControllerV3* kit = nullptr;
    engine::Rigidbody* body = nullptr;
};

} // namespace

TEST_F(GarageCarTest, CarAtRestFreezesAfterItSettledAndSlidingCarNever) {
    GarageCar(engine::Vector3::zero());
    const float frozenAfter = SecondsUntilFrozen(2.0f);
    // The freeze is due one to three steps after the settling time; 1e-4 allows for rounding in
    // the summed time.
    EXPECT_GE(frozenAfter, CarComponentManager::SettleSeconds + Step - 1e-4f);
    EXPECT_LE(frozenAfter, CarComponentManager::SettleSeconds + 3 * Step + 1e-4f);
    EXPECT_EQ(kit->GetComponent<KARVO_AISteeringController>(), nullptr);
    // Only the light is left of the player's car components in a garage.
    const auto* holder = kit->GetComponent<CarReferenceHolderOnCarPrefab>();
    ASSERT_EQ(holder->CarComponents().size(), 1u);
    EXPECT_NE(dynamic_cast<InGameSystem::CarLightController*>(holder->CarComponents()[0]), nullptr);

    // The reset does away with the first car, so kit is stale until GarageCar sets it again.
    // Sliding at speed 2, the new car must not freeze within three seconds, hence the negative
    // answer.
    engine::Engine::Reset();
    GarageCar({0.0f, 0.0f, 2.0f});
    EXPECT_LT(SecondsUntilFrozen(3.0f), 0.0f);
}

TEST_F(GarageCarTest, CamberWakeRunsTheCarAgainUntilItSettles) {
    GarageCar(engine::Vector3::zero());
    ASSERT_GT(SecondsUntilFrozen(2.0f), 0.0f);

    CarSystem::EventManager::EnableAndDisableKARVOCarControllerFor1Frame();
    EXPECT_TRUE(kit->enabled());
    // Five steps later the controller is still running: the wake lasts until the car settles, not
    // for one frame.
    Steps(5);
    EXPECT_TRUE(kit->enabled());
    EXPECT_GT(SecondsUntilFrozen(2.0f), 0.0f);

    // Woken again while the freeze is still waiting: the car gets its full settling time anew.
    CarSystem::EventManager::EnableAndDisableKARVOCarControllerFor1Frame();
    Steps(10);
    CarSystem::EventManager::EnableAndDisableKARVOCarControllerFor1Frame();
    // Ten steps of the first wait have passed. Had the second call not restarted it, the freeze
    // would come several steps short of SettleSeconds and miss this bound.
    EXPECT_GE(SecondsUntilFrozen(2.0f), CarComponentManager::SettleSeconds);
}

TEST_F(GarageCarTest, SpawnNoticeSilencesOnlyItsOwnCar) {
    auto& own = GarageCar(engine::Vector3::zero());
    KARVO_CarControllerV3* ownKit = kit;
    GarageCar(engine::Vector3::zero());
    ownKit->audioType = KARVO_CarControllerV3::AudioType::OneSource;
    kit->audioType = KARVO_CarControllerV3::AudioType::OneSource;

    // The notice carries one car's proxy; the other car, alive in the same scene, must keep its
    // sound.
    CarSystem::EventManager::PlayerCarSpawned(&own);
    EXPECT_EQ(ownKit->audioType, KARVO_CarControllerV3::AudioType::Off);
    EXPECT_EQ(kit->audioType, KARVO_CarControllerV3::AudioType::OneSource);
}
