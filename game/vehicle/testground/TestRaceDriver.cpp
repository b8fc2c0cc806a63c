/*
 * Stands in for the race on the test ground: it spawns cars, sets them up and drives their proxies
 * through the stages before, during and after the race. Setup comes first, as it provides the
 * track, gear table and reference registry. The driver must also be enabled before cars are
 * spawned, because set-up happens in answer to the spawn events it subscribes to. Those events
 * arrive while a car is being activated, and the template in use is passed to the handler through
 * a member. From then on the cars are reached through the proxy list.
 */
#include "game/vehicle/testground/TestRaceDriver.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/CarControlTypeVariable.h"
#include "game/foundation/variables/GearAndRatiosHolder.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/proxy/AIKarvoProxyController.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"
#include "game/vehicle/templates/RaceCarTemplate_SO.h"
#include "game/vehicle/templates/RaceCarTemplates.h"

#include <stdexcept>
#include <string>

namespace Zentavo::Vehicle {

namespace {

using CarEvents = CarSystem::EventManager;
using RaceEvents = InGameSystem::Events::EventManager;
using KARVOTranslator::ActiveCarKARVOVariablesHolder_SO;
using KARVOTranslator::AIKarvoProxyController;
using KARVOTranslator::KarvoProxyControllerBase;
using KARVOTranslator::PlayerKarvoProxyController;

} // namespace

// The first holder is the player's and exists from the start; opponents' holders follow it as they
// are spawned.
TestRaceDriver::TestRaceDriver()
    : automaticGear(std::make_unique<Common::BoolVariable>()),
      carControlType(std::make_unique<Common::CarControlTypeVariable>()) {
    holders.push_back(std::make_unique<ActiveCarKARVOVariablesHolder_SO>());
}

TestRaceDriver::~TestRaceDriver() = default;

// Keeps a pointer to raceTrack and not a copy, so the track must outlive the driver's use of it.
// Throws when the race type has no gear table.
void TestRaceDriver::Setup(Common::RaceType type, const TestTrack& raceTrack, bool automaticGears,
                           Common::CarControlType controlType) {
    raceType = type;
    track = &raceTrack;
    // The cars race here: their components must not park them as show-room cars.
    Common::GlobalVariablesHolder_SO::Instance().IsRaceScene = true;
    automaticGear->Value = automaticGears;
    carControlType->SetControlType(controlType);
    const std::string tableName = "GearAndRatiosHolder_" + std::string(Common::EnumName(type));
    gearTable = engine::Resources::Load<Common::GearAndRatiosHolder>(tableName);
    // The kit's starting ratios can fall back to 1 without this table, but the cars' set-up here
    // can't do without it.
    if (gearTable == nullptr) {
        throw std::runtime_error("no gear table " + tableName);
    }
    // Made once and kept for later calls, so a second Setup changes the race type and controls but
    // keeps the registry.
    if (references.get() == nullptr) {
        engine::GameObject* registry = engine::GameObject::Create("Race References");
        // Inactive while it is filled, so the manager already has the player's holder when it
        // wakes.
        registry->SetActive(false);
        auto* manager = registry->AddComponent<InGameSystem::ReferenceManager_RacingSystem>();
        manager->playerActiveCarKarvoValuesHolder = holders.front().get();
        registry->SetActive(true);
        references = manager;
    }
    RaceEvents::SetRaceType(type);
}

// Returns the car still inactive, which lets the callers finish their own settings before its
// components wake.
engine::GameObject* TestRaceDriver::NewCar(const RaceCarTemplate_SO& carTemplate, TrackPose pose) {
    engine::GameObject* car = engine::GameObject::Create(carTemplate.name);
    car->SetActive(false);
    RaceCarTemplates::BuildInto(*car, carTemplate);
    // Just above the ground, so the car settles onto its wheels.
    car->transform()->SetPositionAndRotation(pose.position + engine::Vector3{0.0f, 0.3f, 0.0f},
                                             engine::Quaternion::Euler(0.0f, pose.yaw, 0.0f));
    return car;
}

// Activating the car raises the spawn event, so the player is already set up when this returns.
PlayerKarvoProxyController* TestRaceDriver::SpawnPlayer(const RaceCarTemplate_SO& carTemplate,
                                                        TrackPose pose) {
    engine::GameObject* car = NewCar(carTemplate, pose);
    holders.front()->carPlayerType = Common::CarPlayerType::PLAYER;
    // Set just around the activation, since SetUpCar reads it while the event is handled; cleared
    // after, so it can't be applied to another car.
    spawning = &carTemplate;
    car->SetActive(true);
    spawning = nullptr;
    return car->GetComponent<PlayerKarvoProxyController>();
}

// Setup must have run before, or new holders are not entered in the registry's list.
AIKarvoProxyController* TestRaceDriver::SpawnAI(const RaceCarTemplate_SO& carTemplate, TrackPose pose,
                                                int aiIndex, int aiCount) {
    // Opponent i uses holder i + 1, as holder 0 is the player's. For aiIndex 0 one holder is added
    // to the first; for aiIndex 2 on a fresh driver three are added.
    while (holders.size() <= static_cast<std::size_t>(aiIndex) + 1) {
        holders.push_back(std::make_unique<ActiveCarKARVOVariablesHolder_SO>());
        holders.back()->carPlayerType = Common::CarPlayerType::AI;
        if (auto* registry = references.get()) {
            // Filled in the same order as holders but without the player, so an opponent's place
            // in this list is its index.
            registry->aiActiveCarKarvoValuesHolderList.push_back(holders.back().get());
        }
    }
    engine::GameObject* car = NewCar(carTemplate, pose);
    auto* proxy = car->GetComponent<AIKarvoProxyController>();
    // Must come before the activation: the spawn handler picks the car's holder by this index.
    proxy->SetAIIndex(aiIndex);
    proxy->SetAICount(aiCount);
    spawning = &carTemplate;
    car->SetActive(true);
    spawning = nullptr;
    return proxy;
}

// count includes the player and must be at least 1. Throws before spawning if the track is missing
// or has too few points.
void TestRaceDriver::SpawnField(int count) {
    if (track == nullptr || track->spawnPoints.size() < static_cast<std::size_t>(count)) {
        throw std::runtime_error("the track has too few spawn points for the field");
    }
    SpawnPlayer(RaceCarTemplates::Load(raceType, true), track->spawnPoints[0]);
    for (int i = 1; i < count; ++i) {
        // In a field of four, the opponents take spawn points 1 to 3 with indices 0 to 2, and each
        // is told there are 3 opponents.
        SpawnAI(RaceCarTemplates::Load(raceType, false), track->spawnPoints[static_cast<std::size_t>(i)],
                i - 1, count - 1);
    }
}

// The event carries an interface, so the cast filters out null and proxies of other kinds.
void TestRaceDriver::OnPlayerCarSpawned(Interface::IKarvoProxy* proxy) {
    auto* playerProxy = dynamic_cast<PlayerKarvoProxyController*>(proxy);
    if (playerProxy == nullptr) {
        return;
    }
    player = playerProxy;
    proxies.emplace_back(playerProxy);
    SetUpCar(*playerProxy, *holders.front());
}

void TestRaceDriver::OnAICarSpawned(Interface::IKarvoProxy* proxy) {
    auto* aiProxy = dynamic_cast<AIKarvoProxyController*>(proxy);
    if (aiProxy == nullptr) {
        return;
    }
    proxies.emplace_back(aiProxy);
    // The index was set by SpawnAI before the car woke; at() in AIHolder throws if no holder was
    // made for it.
    SetUpCar(*aiProxy, AIHolder(aiProxy->AIIndex()));
}

// Hands a proxy its shared objects, then its stats, then its path.
void TestRaceDriver::SetUpCar(KarvoProxyControllerBase& proxy, ActiveCarKARVOVariablesHolder_SO& holder) {
    // A car that was activated by something other than the spawn methods has no template here. It
    // gets class E, no sound and the default stats, for example a top speed of 200.
    const Common::CarClass carClass = spawning != nullptr ? spawning->carClass : Common::CarClass::E;
    // The proxy is given pointers to objects this driver owns, so the driver must outlive the
    // cars' use of them.
    proxy.Init(gearTable, &holder, automaticGear.get(), raceType, carClass, carControlType.get(),
               spawning != nullptr ? spawning->carSound : nullptr);
    const RaceCarStats stats = spawning != nullptr ? spawning->testGroundStats : RaceCarStats{};
    proxy.SetCarStats(stats.topSpeed, stats.topSpeedRatio, stats.acceleration, stats.accelerationRatio,
                      stats.handling, stats.handlingRatio, stats.nitro, stats.nitroRatio, carClass);
    // Without a track the car is still set up, but gets no waypoints.
    if (track != nullptr) {
        proxy.SetWaypointContainer(track->WaypointsTransform());
    }
}

ActiveCarKARVOVariablesHolder_SO& TestRaceDriver::AIHolder(int aiIndex) const {
    return *holders.at(static_cast<std::size_t>(aiIndex) + 1);
}

PlayerKarvoProxyController* TestRaceDriver::Player() const {
    return player.get();
}

KARVO_CarControllerV3* TestRaceDriver::Kit(const KarvoProxyControllerBase& proxy) const {
    return proxy.carControllerV3.get();
}

// Sets the flag before raising the event, so listeners that lead back here see the race as
// started.
void TestRaceDriver::StartRace() {
    raceStarted = true;
    RaceEvents::RaceStarted();
}

void TestRaceDriver::EndRace() {
    // raceStarted is left as it is, so the update methods have to combine the two flags with care.
    raceEnded = true;
    RaceEvents::RaceEnd();
}

// Init goes to every live proxy before the first stage update, so no car's stage update runs ahead
// of another's init.
void TestRaceDriver::Update() {
    for (const auto& ref : proxies) {
        if (KarvoProxyControllerBase* proxy = ref.get()) {
            proxy->UpdateInit();
        }
    }
    for (const auto& ref : proxies) {
        if (KarvoProxyControllerBase* proxy = ref.get()) {
            // After a race that was started and has ended, this branch still runs; a race ended
            // without a start gets neither update.
            if (raceStarted) {
                proxy->UpdateAfterRaceStarted();
            } else if (!raceEnded) {
                proxy->UpdateBeforeRaceStarted();
            }
        }
    }
}

void TestRaceDriver::FixedUpdate() {
    // Tested first because raceStarted stays true after the end and would otherwise hide this
    // stage.
    if (raceEnded) {
        for (const auto& ref : proxies) {
            if (KarvoProxyControllerBase* proxy = ref.get()) {
                proxy->FixedUpdateAfterRaceEnd();
            }
        }
    } else if (raceStarted) {
        // During the race this step is just for the player's proxy; opponents get the late pass.
        if (PlayerKarvoProxyController* playerProxy = player.get()) {
            playerProxy->FixedUpdateAfterRaceStarted();
        }
    } else {
        for (const auto& ref : proxies) {
            if (KarvoProxyControllerBase* proxy = ref.get()) {
                proxy->FixedUpdateBeforeRaceStarted();
            }
        }
    }
}

// Runs as a system of its own in the fixed step, at the late physics stage. It checks the flags in
// the same order as FixedUpdate, but reaches opponents during the race too.
void TestRaceDriver::LatePhysicsPass() {
    for (const auto& ref : proxies) {
        KarvoProxyControllerBase* proxy = ref.get();
        // Entries stay in the list when their car is gone, so a null one is skipped.
        if (proxy == nullptr) {
            continue;
        }
        if (raceEnded) {
            proxy->LateFixedUpdateAfterRaceEnd();
        } else if (raceStarted) {
            proxy->LateFixedUpdateAfterRaceStarted();
        } else {
            proxy->LateFixedUpdateBeforeRaceStarted();
        }
    }
}

void TestRaceDriver::OnEnable() {
    CarEvents::OnPlayerCarSpawned.Subscribe(this, &TestRaceDriver::OnPlayerCarSpawned);
    CarEvents::OnAICarSpawned.Subscribe(this, &TestRaceDriver::OnAICarSpawned);
    // The hook's function captures this driver, so it must not outlive it; keeping it in latePass
    // ties it to the driver.
    latePass = engine::ScopedHook(engine::Engine::AddFixedStepSystem(
        [this] { LatePhysicsPass(); }, engine::FixedStepOrder::LatePhysicsPass, "test race late pass"));
}

// Undoes OnEnable in full, so enabling again doesn't subscribe twice and a disabled driver gets
// neither spawn events nor late passes.
void TestRaceDriver::OnDisable() {
    CarEvents::OnPlayerCarSpawned.Unsubscribe(this, &TestRaceDriver::OnPlayerCarSpawned);
    CarEvents::OnAICarSpawned.Unsubscribe(this, &TestRaceDriver::OnAICarSpawned);
    latePass.Reset();
}

} // namespace Zentavo::Vehicle
