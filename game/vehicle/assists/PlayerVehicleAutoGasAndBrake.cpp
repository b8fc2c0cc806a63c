/*
 * Turns the player's choice of automatic gas into throttle and brake values on the car controller.
 * Init has to run first, because it caches the controller and the nitro variable that the physics
 * step reads. Brake zone events record the zone's state, and the next FixedUpdateAfterRaceStarted
 * combines that state with the current speed.
 */
#include "game/vehicle/assists/PlayerVehicleAutoGasAndBrake.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/CarControlTypeVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

namespace Zentavo::KARVOTranslator {

namespace {

using Events = InGameSystem::Events::EventManager;
using engine::Mathf;

// Above this much nitro the player wants speed, not the brake zone's limit.
constexpr float NitroOverridesZoneAbove = 0.1f;

} // namespace

void PlayerVehicleAutoGasAndBrake::Init(const Common::CarControlTypeVariable* carControlTypeVariable,
                                        ActiveCarKARVOVariablesHolder_SO& holder) {
    // A null control variable counts as manual gas, which leaves the physics step idle.
    isAutoGas = carControlTypeVariable != nullptr &&
                carControlTypeVariable->ControlType() == Common::CarControlType::AUTO_GAS;
    carTransform = transform();
    carController = GetComponent<KARVO_CarControllerV3>();
    if (KARVO_CarControllerV3* controller = carController.get()) {
        controller->isPlayerThrottleAutomatic = isAutoGas;
    }
    nitroValue = &holder.NitroValue();
}

float PlayerVehicleAutoGasAndBrake::ZoneThrottle(float speed, float limit) {
    if (limit <= 0.0f) {
        return 0.0f;
    }
    // With a limit of 100, a speed of 140 gives (140 - 90) / 100 = 0.5, so half throttle remains.
    return Mathf::Lerp(1.0f, 0.0f, (speed - 0.9f * limit) / limit);
}

float PlayerVehicleAutoGasAndBrake::ZoneBrake(float speed, float limit) {
    if (limit <= 0.0f) {
        return 1.0f;
    }
    // With a limit of 100, a speed of 110 gives 10 * 5 / 100 = 0.5, so half brake.
    return Mathf::Lerp(0.0f, 1.0f, (speed - limit) * 5.0f / limit);
}

void PlayerVehicleAutoGasAndBrake::FixedUpdateAfterRaceStarted() {
    KARVO_CarControllerV3* controller = carController.get();
    if (!isAutoGas || controller == nullptr) {
        return;
    }
    const bool nitroBurning = nitroValue != nullptr && nitroValue->Value > NitroOverridesZoneAbove;
    if (inBrakeZone && !nitroBurning) {
        controller->throttleAutomaticValue = ZoneThrottle(controller->speed, speedLimitInBrakeZone);
        controller->inputs.brakeInput = ZoneBrake(controller->speed, speedLimitInBrakeZone);
    } else {
        controller->throttleAutomaticValue = gasInput;
    }
}

void PlayerVehicleAutoGasAndBrake::OnBrakeZoneEntered(bool inside, engine::Transform* transform,
                                                      float speedLimit) {
    // Other cars' crossings arrive through the same event and must not change this car's zone.
    if (transform == nullptr || transform != this->transform()) {
        return;
    }
    speedLimitInBrakeZone = speedLimit;
    inBrakeZone = inside;
    // Outside a zone the physics step writes the throttle but not the brake, so the zone's last
    // brake value would stay applied unless cleared here.
    if (!inside) {
        if (KARVO_CarControllerV3* controller = carController.get()) {
            controller->inputs.brakeInput = 0.0f;
        }
    }
}

void PlayerVehicleAutoGasAndBrake::OnEnable() {
    Events::OnBrakeZoneEntered.Subscribe(this, &PlayerVehicleAutoGasAndBrake::OnBrakeZoneEntered);
}

void PlayerVehicleAutoGasAndBrake::OnDisable() {
    Events::OnBrakeZoneEntered.Unsubscribe(this, &PlayerVehicleAutoGasAndBrake::OnBrakeZoneEntered);
}

void PlayerVehicleAutoGasAndBrake::RemapReferences(const engine::CloneMap& map) {
    map.Remap(carController);
    map.Remap(carTransform);
}

} // namespace Zentavo::KARVOTranslator
