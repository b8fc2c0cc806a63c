/*
 * Runs a race scene's cars through the phases of a race. AwakeInit collects the shared references
 * and listens for spawned cars, StartInit asks the spawner for the field, and each car that
 * reports in is listed and set up from its data. The race events change three shared flags, and
 * the per-frame entry points choose the phase from those flags, passing the call on to the listed
 * cars. AwakeInit has to come first, because the later steps use the references it stores and its
 * subscriptions catch the spawn reports.
 */
#include "game/race/RaceManager_Base.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "game/catalogue/cars/CarDatabaseHolder.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarModel_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/InstantiateAllCarsManager.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/TrackConstants.h"
#include "game/vehicle/proxy/AIKarvoProxyController.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"
#include "game/vehicle/proxy/CarStatsSetUp.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"

#include <cmath>
#include <stdexcept>
#include <typeinfo>

namespace Zentavo::InGameSystem {

namespace {

using CarEvents = CarSystem::EventManager;
using RaceEvents = Events::EventManager;
using KARVOTranslator::ActiveCarKARVOVariablesHolder_SO;
using KARVOTranslator::AIKarvoProxyController;
using KARVOTranslator::KarvoProxyControllerBase;
using KARVOTranslator::PlayerKarvoProxyController;

// The list holds weak references, so a car that is gone is skipped rather than removed. The work
// must not add or remove entries, since the vector itself is being iterated.
template <class F>
void ForEachProxy(const std::vector<engine::WeakRef<KarvoProxyControllerBase>>& proxies, F work) {
    for (const auto& ref : proxies) {
        if (KarvoProxyControllerBase* proxy = ref.get()) {
            work(*proxy);
        }
    }
}

// A flag that is not assigned counts as false, which leaves the phase dispatch in its before-start
// branch.
bool FlagOf(const Common::BoolVariable* flag) {
    return flag != nullptr && flag->Value;
}

void SetFlag(Common::BoolVariable* flag, bool value) {
    if (flag != nullptr) {
        flag->SetValue(value);
    }
}

} // namespace

RaceManager_Base::RaceManager_Base() = default;
RaceManager_Base::RaceManager_Base(const RaceManager_Base& other) = default;
RaceManager_Base::~RaceManager_Base() = default;

bool RaceManager_Base::isRaceStarted() const {
    return raceVariablesHolder != nullptr && FlagOf(raceVariablesHolder->isRaceStarted);
}

bool RaceManager_Base::isRaceEnded() const {
    return raceVariablesHolder != nullptr && FlagOf(raceVariablesHolder->isRaceEnded);
}

bool RaceManager_Base::isGameOverSequenceStarted() const {
    return raceVariablesHolder != nullptr && FlagOf(raceVariablesHolder->isGameOverSequenceStarted);
}

void RaceManager_Base::AwakeInit() {
    ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    // Without a registry the references stay as they were, and the code that uses them checks for
    // null.
    if (registry != nullptr) {
        referenceManager = registry;
        cameraRigManager = registry->cameraRigManager;
        activeCarKarvoVariablesHolderSoPlayer = registry->PlayerActiveCarKarvoValuesHolder();
        activeCarVariablesHolderSO_AIList = registry->AIActiveCarKarvoValuesHolderList();
        hUDNavigationSystem = registry->hudNavigationSystem;
        raceVariablesHolder = registry->ActiveRaceVariablesHolder();
    }
    CarEvents::OnPlayerCarSpawned.Subscribe(this, &RaceManager_Base::OnPlayerCarSpawned);
    CarEvents::OnAICarSpawned.Subscribe(this, &RaceManager_Base::OnAICarSpawned);
    RaceEvents::OnRaceStarted.Subscribe(this, &RaceManager_Base::OnRaceStarted);
    instantiateAllCarsManager = GetComponent<InstantiateAllCarsManager>();
    // The flags live in the shared race holder and not in this object, so values left by an
    // earlier race have to be cleared before the phase dispatch reads them.
    if (raceVariablesHolder != nullptr) {
        SetFlag(raceVariablesHolder->isRaceStarted, false);
        SetFlag(raceVariablesHolder->isRaceEnded, false);
        SetFlag(raceVariablesHolder->isGameOverSequenceStarted, false);
    }
    allCarsSpawned = false;
}

void RaceManager_Base::StartInit(InGameSystem::TrackConstants* constants) {
    // Stored before any car is requested, because the set-up of a spawned car takes its waypoint
    // container from here.
    trackConstants = constants;
    SetRaceVariables();
    StartInitComponents();
    if (InstantiateAllCarsManager* spawner = instantiateAllCarsManager.get()) {
        // The player's car is requested before the opponents'. Both results come back through the
        // spawn events, not as return values.
        spawner->InstantiatePlayerCar(raceVariablesHolder, constants);
        spawner->InstantiateAICars(raceVariablesHolder, constants);
    }
}

void RaceManager_Base::OnEnableInit() {
    if (IRaceCameraRigManager* rig = cameraRigManager.get()) {
        rig->OnEnableInit();
    }
    if (InstantiateAllCarsManager* spawner = instantiateAllCarsManager.get()) {
        spawner->OnEnableInit();
    }
    RaceEvents::OnStartGameOverUISequence.Subscribe(this, &RaceManager_Base::OnStartGameOverUISequence);
    RaceEvents::OnRaceEnd.Subscribe(this, &RaceManager_Base::OnRaceEnd);
    // This has to be in place before the field is complete; if the announcement were missed,
    // allCarsSpawned would stay false and the cars' components would get no per-frame calls.
    CarEvents::OnAllCarsInRaceAreSpawned.Subscribe(this,
                                                   &RaceManager_Base::EventManager_OnAllCarsInRaceAreSpawned);
}

// Undoes the subscriptions of both AwakeInit and OnEnableInit, so no event reaches this object
// after it has been disabled.
void RaceManager_Base::OnDisableInit() {
    CarEvents::OnPlayerCarSpawned.Unsubscribe(this, &RaceManager_Base::OnPlayerCarSpawned);
    CarEvents::OnAICarSpawned.Unsubscribe(this, &RaceManager_Base::OnAICarSpawned);
    RaceEvents::OnRaceStarted.Unsubscribe(this, &RaceManager_Base::OnRaceStarted);
    RaceEvents::OnRaceEnd.Unsubscribe(this, &RaceManager_Base::OnRaceEnd);
    if (IRaceCameraRigManager* rig = cameraRigManager.get()) {
        rig->OnDisableInit();
    }
    if (InstantiateAllCarsManager* spawner = instantiateAllCarsManager.get()) {
        spawner->OnDisableInit();
    }
    RaceEvents::OnStartGameOverUISequence.Unsubscribe(this, &RaceManager_Base::OnStartGameOverUISequence);
    CarEvents::OnAllCarsInRaceAreSpawned.Unsubscribe(
        this, &RaceManager_Base::EventManager_OnAllCarsInRaceAreSpawned);
    // Drops the car list, so a later phase call finds no cars to work on.
    karvoProxyControllerList.clear();
}

void RaceManager_Base::OnRaceStarted() {
    if (raceVariablesHolder != nullptr) {
        SetFlag(raceVariablesHolder->isRaceStarted, true);
    }
}

void RaceManager_Base::OnRaceEnd() {
    if (raceVariablesHolder != nullptr) {
        SetFlag(raceVariablesHolder->isRaceEnded, true);
        // Started is cleared along with setting ended: the dispatch tests started first, so
        // leaving it true would keep the cars in the racing phase.
        SetFlag(raceVariablesHolder->isRaceStarted, false);
    }
}

void RaceManager_Base::OnStartGameOverUISequence() {
    if (raceVariablesHolder != nullptr) {
        SetFlag(raceVariablesHolder->isGameOverSequenceStarted, true);
    }
}

// Collects the car components that want a call per frame. It waits for the whole field so that one
// pass over the listed cars finds them all.
void RaceManager_Base::EventManager_OnAllCarsInRaceAreSpawned() {
    allCarsSpawned = true;
    // Rebuilding from empty keeps a second announcement from listing a component twice.
    updateInitsCarComponents.clear();
    ForEachProxy(karvoProxyControllerList, [this](KarvoProxyControllerBase& proxy) {
        const ICarComponentsHolder* holder = CarPart<ICarComponentsHolder>(proxy);
        if (holder == nullptr) {
            return;
        }
        for (ICarComponent* component : holder->CarComponents()) {
            // Only components that also implement the per-frame interface are kept. The component
            // pointer is stored beside the interface pointer, and the per-frame loop asks the pair
            // for the interface before each call.
            if (auto* perFrame = dynamic_cast<Interface::IUpdateInit*>(component)) {
                updateInitsCarComponents.emplace_back(dynamic_cast<engine::Component*>(component), perFrame);
            }
        }
    });
}

// --- phase dispatch --------------------------------------------------------------------------------

void RaceManager_Base::OnUpdateInit() {
    // The cars' general update runs in every phase, the game-over screens included, and comes
    // before the phase's own work.
    ForEachProxy(karvoProxyControllerList, [](KarvoProxyControllerBase& proxy) { proxy.UpdateInit(); });
    // Only the started and game-over flags are tested here. Between the race end and the first
    // game-over screen both are false, so the before-start update runs in that gap as well.
    if (isRaceStarted()) {
        UpdateAfterRaceStarted();
    } else if (!isGameOverSequenceStarted()) {
        UpdateBeforeRaceStarted();
    }
    // Component updates do not depend on the phase, only on the field being complete, and they
    // follow the cars' own updates within the frame.
    if (allCarsSpawned) {
        const float deltaTime = engine::Time::deltaTime;
        for (const auto& component : updateInitsCarComponents) {
            if (Interface::IUpdateInit* perFrame = component.get()) {
                perFrame->UpdateInit(deltaTime);
            }
        }
    }
}

void RaceManager_Base::OnLateUpdateInit() {
    if (isRaceStarted()) {
        LateUpdateAfterRaceStarted();
    } else if (!isGameOverSequenceStarted()) {
        LateUpdateBeforeRaceStarted();
    }
}

// The physics step has a phase of its own for the time after the race. Once the race ends, started
// is false and ended is true, so FixedUpdateAfterRaceEnd runs; when the game-over screens begin,
// no branch runs any more.
void RaceManager_Base::OnFixedUpdateInit() {
    if (isRaceStarted()) {
        FixedUpdateAfterRaceStarted();
    } else if (!isGameOverSequenceStarted()) {
        if (isRaceEnded()) {
            FixedUpdateAfterRaceEnd();
        } else {
            FixedUpdateBeforeRaceStarted();
        }
    }
}

// Uses the same choice of phase as OnFixedUpdateInit, so both halves of a physics step see a car
// in the same phase unless a flag changes between them.
void RaceManager_Base::OnLateFixedUpdateInit() {
    if (isRaceStarted()) {
        LateFixedUpdateAfterRaceStarted();
    } else if (!isGameOverSequenceStarted()) {
        if (isRaceEnded()) {
            LateFixedUpdateAfterRaceEnd();
        } else {
            LateFixedUpdateBeforeRaceStarted();
        }
    }
}

void RaceManager_Base::UpdateAfterRaceStarted() {
    // The camera rig is updated before the cars, and from here only while the race is running.
    if (IRaceCameraRigManager* rig = cameraRigManager.get()) {
        rig->InitUpdate();
    }
    ForEachProxy(karvoProxyControllerList,
                 [](KarvoProxyControllerBase& proxy) { proxy.UpdateAfterRaceStarted(); });
}

void RaceManager_Base::UpdateBeforeRaceStarted() {
    ForEachProxy(karvoProxyControllerList,
                 [](KarvoProxyControllerBase& proxy) { proxy.UpdateBeforeRaceStarted(); });
}

void RaceManager_Base::FixedUpdateBeforeRaceStarted() {
    ForEachProxy(karvoProxyControllerList,
                 [](KarvoProxyControllerBase& proxy) { proxy.FixedUpdateBeforeRaceStarted(); });
}

void RaceManager_Base::FixedUpdateAfterRaceStarted() {
    // Unlike the other fixed phases this one goes to the player's car alone; opponents get no call
    // from here.
    if (PlayerKarvoProxyController* player = playerProxyKarvoProxyController.get()) {
        player->FixedUpdateAfterRaceStarted();
    }
}

void RaceManager_Base::FixedUpdateAfterRaceEnd() {
    ForEachProxy(karvoProxyControllerList,
                 [](KarvoProxyControllerBase& proxy) { proxy.FixedUpdateAfterRaceEnd(); });
}

void RaceManager_Base::LateFixedUpdateBeforeRaceStarted() {
    ForEachProxy(karvoProxyControllerList,
                 [](KarvoProxyControllerBase& proxy) { proxy.LateFixedUpdateBeforeRaceStarted(); });
}

void RaceManager_Base::LateFixedUpdateAfterRaceStarted() {
    ForEachProxy(karvoProxyControllerList,
                 [](KarvoProxyControllerBase& proxy) { proxy.LateFixedUpdateAfterRaceStarted(); });
}

void RaceManager_Base::LateFixedUpdateAfterRaceEnd() {
    ForEachProxy(karvoProxyControllerList,
                 [](KarvoProxyControllerBase& proxy) { proxy.LateFixedUpdateAfterRaceEnd(); });
}

// --- car set-up ------------------------------------------------------------------------------------

CarSystem::CarDatabase_SO* RaceManager_Base::CarOf(const KarvoProxyControllerBase& proxy) {
    // The data is read from the car's own parts. The result is null both when the car has no
    // holder part and when the holder carries no data.
    const auto* holder = CarPart<CarSystem::CarDatabaseHolder>(proxy);
    return holder != nullptr ? holder->CarDatabaseSO() : nullptr;
}

void RaceManager_Base::OnPlayerCarSpawned(Interface::IKarvoProxy* proxy) {
    auto* player = dynamic_cast<PlayerKarvoProxyController*>(proxy);
    // A car of the wrong kind is refused before it is stored or listed, so a failed cast leaves no
    // trace in this object.
    if (player == nullptr) {
        throw std::bad_cast();
    }
    playerProxyKarvoProxyController = player;
    // Listed before its data is checked, so a car without data still receives the phase calls
    // although the set-up below is skipped.
    karvoProxyControllerList.emplace_back(player);
    CarSystem::CarDatabase_SO* car = CarOf(*player);
    if (car == nullptr) {
        engine::Debug::LogError("The player's race car carries no car data; it races unset");
        return;
    }
    InitProxyController(*player, activeCarKarvoVariablesHolderSoPlayer, *car);
    // Both differences are 0 because the handicap is measured against the player's own car.
    SetCarStatsFromDatabase(*player, *car, 0.0f, 0.0f);
    SetReferencesOnCar(*player, activeCarKarvoVariablesHolderSoPlayer);
    if (IRaceCameraRigManager* rig = cameraRigManager.get()) {
        rig->SetPlayerCarTransform(player->carTransform());
    }
}

void RaceManager_Base::OnAICarSpawned(Interface::IKarvoProxy* proxy) {
    auto* ai = dynamic_cast<AIKarvoProxyController*>(proxy);
    if (ai == nullptr) {
        throw std::bad_cast();
    }
    karvoProxyControllerList.emplace_back(ai);
    const int seat = ai->AIIndex();
    // The seat chosen at spawning indexes the scene's list of live values. With 3 entries the
    // seats 0 to 2 are valid; -1 or 3 throws instead of reading outside the list.
    if (seat < 0 || static_cast<std::size_t>(seat) >= activeCarVariablesHolderSO_AIList.size()) {
        throw std::out_of_range("the race scene has no live values for opponent seat " +
                                std::to_string(seat));
    }
    ActiveCarKARVOVariablesHolder_SO* liveValues =
        activeCarVariablesHolderSO_AIList[static_cast<std::size_t>(seat)];
    CarSystem::CarDatabase_SO* car = CarOf(*ai);
    if (car == nullptr) {
        engine::Debug::LogError("An opponent's race car carries no car data; it races unset");
        return;
    }
    InitProxyController(*ai, liveValues, *car);
    // Stays at its default unless the player's car and both sets of constants are available, so an
    // opponent can still be set up without them.
    AIHandicap handicap;
    const CarSystem::CarDatabase_SO* player =
        raceVariablesHolder != nullptr ? raceVariablesHolder->SelectedCarDatabase() : nullptr;
    const CarSystem::CarSystemConstantsHolder_SO* constants =
        CarSystem::CarSystemConstantsHolder_SO::Instance();
    if (player != nullptr && constants != nullptr && constants->raceConstants != nullptr &&
        constants->carConstantsHolder != nullptr) {
        handicap = CalculateAIHandicap(*player, *car, *constants->raceConstants,
                                       constants->carConstantsHolder->CarUpgradeTypeCount());
    }
    SetCarStatsFromDatabase(*ai, *car, handicap.upgradeDifference, handicap.levelDifference);
    SetReferencesOnCar(*ai, liveValues);
}

// Works out how far an opponent's stats are to be shifted, from two comparisons with the player's
// car: vehicle points set a multiplier, and total upgrade levels set the amount it scales. Both
// are opponent minus player, so a positive value means the opponent is ahead.
AIHandicap RaceManager_Base::CalculateAIHandicap(const CarSystem::CarDatabase_SO& player,
                                                 const CarSystem::CarDatabase_SO& ai,
                                                 const CarSystem::RaceConstants_SO& constants,
                                                 int carUpgradeTypeCount) {
    const float vpDiff = ai.GetCarUpgradeVariablesHolder().GetVehiclePoint() -
                         player.GetCarUpgradeVariablesHolder().GetVehiclePoint();
    float multiplier = 1.0f;
    // An opponent behind on points keeps the multiplier 1. One that is level or ahead moves from
    // the base multiplier towards base times maximum: with a base of 2, a maximum of 1.5 and a
    // full gap of 100, a lead of 50 gives t = 0.5 and a multiplier of 2.5.
    if (vpDiff >= 0.0f) {
        // Without a configured gap any lead already counts as the full gap.
        const float t = constants.maxVPDifferenceForMaxMultiplier > 0.0f
                            ? std::abs(vpDiff) / constants.maxVPDifferenceForMaxMultiplier
                            : (vpDiff > 0.0f ? 1.0f : 0.0f);
        multiplier = engine::Mathf::Lerp(
            constants.upgradeDifferenceMultiplier,
            constants.maxMultiplierForMaxVPDifference * constants.upgradeDifferenceMultiplier, t);
    }
    const float levelDiff = ai.GetCarUpgradeVariablesHolder().GetFinalTotalUpgradeLevel() -
                            player.GetCarUpgradeVariablesHolder().GetFinalTotalUpgradeLevel();
    AIHandicap handicap;
    // The level difference is limited before it is multiplied, so the result can exceed the
    // configured maximum: 12 levels limited to 10 and multiplied by 2.5 give 25. A negative
    // difference stays negative.
    handicap.upgradeDifference =
        multiplier * engine::Mathf::Clamp(levelDiff, -constants.upgradeDifferenceMaximum,
                                          constants.upgradeDifferenceMaximum);
    // This is the average lead per upgrade type, taken from the unlimited difference: 12 levels
    // over 6 types give 2. A type count of 0 gives 0 instead of a division by zero.
    handicap.levelDifference =
        carUpgradeTypeCount > 0 ? levelDiff / static_cast<float>(carUpgradeTypeCount) : 0.0f;
    return handicap;
}

void RaceManager_Base::InitProxyController(KarvoProxyControllerBase& proxy,
                                           ActiveCarKARVOVariablesHolder_SO* liveValues,
                                           CarSystem::CarDatabase_SO& car) {
    const CarSystem::Race_SO_Base* race =
        raceVariablesHolder != nullptr ? raceVariablesHolder->RaceSo() : nullptr;
    // The race decides the type for every car in it; the car's own type is used only when no race
    // is set.
    const Common::RaceType raceType = race != nullptr ? race->RaceType() : car.RaceType();
    const CarSystem::CarModel_SO* model = car.CarModelSO();
    // The gear, control and sound arguments may be null here, when there is no race holder or the
    // car has no model.
    proxy.Init(gearAndRatiosHolder, liveValues,
               raceVariablesHolder != nullptr ? raceVariablesHolder->automaticGear : nullptr, raceType,
               car.CarClass(),
               raceVariablesHolder != nullptr ? raceVariablesHolder->carControlTypeVariable : nullptr,
               model != nullptr ? model->CarSound_SO() : nullptr);
}

void RaceManager_Base::SetCarStatsFromDatabase(KarvoProxyControllerBase& proxy,
                                               CarSystem::CarDatabase_SO& car, float upgradeDifference,
                                               float levelDifference) {
    KARVOTranslator::CarStatsSetUp::SetCarStatsFromDatabase(proxy, car, upgradeDifference, levelDifference);
}

void RaceManager_Base::SetWaypointContainer(KarvoProxyControllerBase& proxy) {
    const InGameSystem::TrackConstants* constants = trackConstants.get();
    // The container is passed on even when it is null, that is, when the track constants are not
    // set or hold no controller.
    proxy.SetWaypointContainer(constants != nullptr ? constants->wayPointController.get() : nullptr);
}

void RaceManager_Base::SetCarDamageCollisionVariables(KarvoProxyControllerBase& proxy,
                                                      ActiveCarKARVOVariablesHolder_SO* liveValues) {
    // A car without a collision checker is left as it is. One that has a checker is given the
    // damage variable of this car's live values, or null when there are none.
    if (auto* checker = CarPart<ICarDamageCollisionChecker>(proxy)) {
        checker->Init(liveValues != nullptr ? liveValues->carTotalDamage : nullptr);
    }
}

// Ties a car to the track and to its live values. Player and opponents share this step and differ
// only in the live values passed in, which for an opponent are those of its seat.
void RaceManager_Base::SetReferencesOnCar(KarvoProxyControllerBase& proxy,
                                          ActiveCarKARVOVariablesHolder_SO* liveValues) {
    SetWaypointContainer(proxy);
    SetCarDamageCollisionVariables(proxy, liveValues);
    if (const auto* holder = CarPart<ICarComponentsHolder>(proxy)) {
        for (ICarComponent* component : holder->CarComponents()) {
            component->SetActiveCarKarvoVariables(liveValues);
        }
    }
}

void RaceManager_Base::SetResetCarValues(KarvoProxyControllerBase& proxy,
                                         ActiveCarKARVOVariablesHolder_SO* liveValues) {
    // A missing reset part is reported in the log and the race goes on, whereas a missing damage
    // checker is passed over silently.
    if (auto* reset = CarPart<IResetCar>(proxy)) {
        reset->Init(liveValues);
    } else {
        engine::Debug::LogError(MissingResetCarError);
    }
}

} // namespace Zentavo::InGameSystem
