/*
 * Keeps an opponent's car without control until the race starts and passes race data and zone
 * effects on to its AI driver. Awake finds the driver on the same object, and the base class's
 * OnEnable calls AddListeners, which hooks two events shared by all cars, so each handler first
 * checks that the event concerns this car. Once the car's own driver reports itself spawned, the
 * proxy announces the car and hands over its index and count. A missing driver is tolerated
 * throughout.
 */
#include "game/vehicle/proxy/AIKarvoProxyController.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/vehicle/ai/KARVO_AICarController.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

namespace Zentavo::KARVOTranslator {

namespace {

using Events = InGameSystem::Events::EventManager;

} // namespace

void AIKarvoProxyController::Awake() {
    KarvoProxyControllerBase::Awake();
    karvoAICarController = GetComponent<KARVO_AICarController>();
}

void AIKarvoProxyController::Start() {
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->canControl = false;
    }
}

void AIKarvoProxyController::OnRaceStarted() {
    KarvoProxyControllerBase::OnRaceStarted();
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->canControl = true;
    }
}

void AIKarvoProxyController::UpdateSetKAVROValuesToHolderValues() {
    if (const KARVO_CarControllerV3* kit = Kit();
        kit != nullptr && activeCarKarvoVariablesHolderSo != nullptr) {
        // The base version copies only brake and throttle, so an opponent's steering is added
        // here.
        activeCarKarvoVariablesHolderSo->SteerInput().Value = kit->steerInput;
    }
    KarvoProxyControllerBase::UpdateSetKAVROValuesToHolderValues();
}

void AIKarvoProxyController::AddListeners() {
    KARVO_AICarController::OnKARVOAISpawned.Subscribe(this, &AIKarvoProxyController::OnKARVOAISpawned);
    Events::OnBrakeZoneEntered.Subscribe(this, &AIKarvoProxyController::OnBrakeZoneEntered);
}

void AIKarvoProxyController::RemoveListeners() {
    KARVO_AICarController::OnKARVOAISpawned.Unsubscribe(this, &AIKarvoProxyController::OnKARVOAISpawned);
    Events::OnBrakeZoneEntered.Unsubscribe(this, &AIKarvoProxyController::OnBrakeZoneEntered);
}

void AIKarvoProxyController::OnKARVOAISpawned(KARVO_AICarController* driver) {
    // Null is refused first, because it would otherwise equal the empty reference of a car that
    // has no driver.
    if (driver == nullptr || driver != karvoAICarController.get()) {
        return;
    }
    CarSystem::EventManager::AICarSpawned(this);
    // One announcement per enabling is enough; AddListeners subscribes again when the car is next
    // enabled.
    KARVO_AICarController::OnKARVOAISpawned.Unsubscribe(this, &AIKarvoProxyController::OnKARVOAISpawned);
    SetAIIndexInKARVOAiController();
}

void AIKarvoProxyController::SetAIIndexInKARVOAiController() {
    KARVO_AICarController* driver = karvoAICarController.get();
    if (driver == nullptr) {
        return;
    }
    driver->SetAIIndex(aiIndex);
    driver->SetAICount(aiCount);
    // The index doubles as the waypoint offset, so cars with different indices get different
    // offsets.
    driver->WaypointOffsetIndex = aiIndex;
}

void AIKarvoProxyController::OnBrakeZoneEntered(bool inside, engine::Transform* car, float speedLimit) {
    if (!IsOwnCar(car)) {
        return;
    }
    if (KARVO_AICarController* driver = karvoAICarController.get()) {
        driver->inBrakeZone = inside;
        // The limit is stored on leaving as well; inBrakeZone tells whether the car is inside.
        driver->maximumSpeedInBrakeZone = speedLimit;
    }
}

void AIKarvoProxyController::SetDriftZoneSpeed(float SteerSpeed, float InputMultiplier) {
    (void)SteerSpeed;
    if (KARVO_AICarController* driver = karvoAICarController.get()) {
        driver->NavigatorInputMultiplier = InputMultiplier;
    }
}

int AIKarvoProxyController::KARVO_AI_PlayerCheckPointDifference() const {
    const KARVO_AICarController* driver = karvoAICarController.get();
    // Without a driver the result is 0, which a caller cannot tell from a real difference of 0.
    return driver != nullptr ? driver->PlayerCheckPointDifference : 0;
}

void AIKarvoProxyController::SetKARVO_AI_PlayerCheckPointDifference(int value) {
    if (KARVO_AICarController* driver = karvoAICarController.get()) {
        driver->PlayerCheckPointDifference = value;
    }
}

void AIKarvoProxyController::RemapReferences(const engine::CloneMap& map) {
    KarvoProxyControllerBase::RemapReferences(map);
    // A copied proxy still refers to the source car's driver until this remaps it or Awake looks
    // it up.
    map.Remap(karvoAICarController);
}

} // namespace Zentavo::KARVOTranslator
