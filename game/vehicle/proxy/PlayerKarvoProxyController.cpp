#include "game/vehicle/proxy/PlayerKarvoProxyController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/WheelCollider.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/CarControlTypeVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/vehicle/ai/KARVO_AISteeringController.h"
#include "game/vehicle/assists/PlayerVehicleAutoGasAndBrake.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/kit/KARVO_WheelCollider.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

namespace Zentavo::KARVOTranslator {

namespace {

using Events = InGameSystem::Events::EventManager;

// The player's car keeps out of the opponents' lanes when its AI driver takes over at the finish.
constexpr int PlayerWaypointLane = 3;

} // namespace

void PlayerKarvoProxyController::Init(Common::GearAndRatiosHolder* gearAndRatios,
                                      ActiveCarKARVOVariablesHolder_SO* holder,
                                      Common::BoolVariable* automaticGear, Common::RaceType type,
                                      Common::CarClass carClass, Common::CarControlTypeVariable* controlType,
                                      CarSystem::CarSound_SO* carSoundSo) {
    KarvoProxyControllerBase::Init(gearAndRatios, holder, automaticGear, type, carClass, controlType,
                                   carSoundSo);
    if (holder != nullptr) {
        holder->TotalDriftLength().Value = 0.0f;
    }
}

bool PlayerKarvoProxyController::AutomaticGear() const {
    return isAutomaticGear != nullptr && isAutomaticGear->Value;
}

bool PlayerKarvoProxyController::AutoGas() const {
    return carControlTypeVariable != nullptr &&
           carControlTypeVariable->ControlType() == Common::CarControlType::AUTO_GAS;
}

void PlayerKarvoProxyController::SetPlayerVehicleAutoGasAndBrake() {
    playerVehicleAutoGasAndBrake = GetComponent<PlayerVehicleAutoGasAndBrake>();
    if (PlayerVehicleAutoGasAndBrake* autoGas = playerVehicleAutoGasAndBrake.get();
        autoGas != nullptr && activeCarKarvoVariablesHolderSo != nullptr) {
        autoGas->Init(carControlTypeVariable, *activeCarKarvoVariablesHolderSo);
    }
}

void PlayerKarvoProxyController::FixedUpdateAfterRaceStarted() {
    if (PlayerVehicleAutoGasAndBrake* autoGas = playerVehicleAutoGasAndBrake.get()) {
        autoGas->FixedUpdateAfterRaceStarted();
    }
}

void PlayerKarvoProxyController::UpdateSetKAVROValuesToHolderValues() {
    if (const KARVO_CarControllerV3* kit = Kit();
        kit != nullptr && activeCarKarvoVariablesHolderSo != nullptr) {
        activeCarKarvoVariablesHolderSo->SteerInput().Value = kit->inputs.steerInput;
    }
    KarvoProxyControllerBase::UpdateSetKAVROValuesToHolderValues();
}

void PlayerKarvoProxyController::FixedUpdateSetKAVROValuesToHolderValues() {
    KarvoProxyControllerBase::FixedUpdateSetKAVROValuesToHolderValues();
    const KARVO_CarControllerV3* kit = Kit();
    ActiveCarKARVOVariablesHolder_SO* holder = activeCarKarvoVariablesHolderSo;
    if (kit == nullptr || holder == nullptr) {
        return;
    }
    const float step = engine::Time::fixedDeltaTime;
    holder->MINEngineRpm().Value = kit->minEngineRPM;
    holder->NitroFillAmount().Value = kit->NoS * 0.01f;
    holder->NitroValue().Value = kit->boostInput;
    if (kit->boostInput > 0.0f) {
        holder->InRaceChallengeDataValue().NitroSeconds += step;
    }
    if (holder->IsDrifting().Value) {
        holder->TotalDriftLength().ApplyChange(kit->rigidbodySpeed * step);
    }
}

void PlayerKarvoProxyController::AddListeners() {
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Subscribe(this,
                                                          &PlayerKarvoProxyController::OnKARVOPlayerSpawned);
    Events::OnPlayerCarGearShift.Subscribe(this, &PlayerKarvoProxyController::OnPlayerCarGearShift);
    Events::OnPlayerCarUseNitro.Subscribe(this, &PlayerKarvoProxyController::OnPlayerCarUseNitro);
    Events::OnRaceEnd.Subscribe(this, &PlayerKarvoProxyController::OnRaceEnd);
}

void PlayerKarvoProxyController::RemoveListeners() {
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Unsubscribe(
        this, &PlayerKarvoProxyController::OnKARVOPlayerSpawned);
    Events::OnPlayerCarGearShift.Unsubscribe(this, &PlayerKarvoProxyController::OnPlayerCarGearShift);
    Events::OnPlayerCarUseNitro.Unsubscribe(this, &PlayerKarvoProxyController::OnPlayerCarUseNitro);
    Events::OnRaceEnd.Unsubscribe(this, &PlayerKarvoProxyController::OnRaceEnd);
}

void PlayerKarvoProxyController::OnKARVOPlayerSpawned(KARVO_CarControllerV3* controller) {
    if (controller == nullptr || controller != Kit()) {
        return;
    }
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Unsubscribe(
        this, &PlayerKarvoProxyController::OnKARVOPlayerSpawned);
    CarSystem::EventManager::PlayerCarSpawned(this);
    if (auto* steering = GetComponent<KARVO_AISteeringController>()) {
        steering->WaypointOffsetIndex = PlayerWaypointLane;
    }
}

void PlayerKarvoProxyController::OnPlayerCarGearShift(Common::GearShift shift) {
    KARVO_CarControllerV3* kit = Kit();
    if (kit == nullptr) {
        return;
    }
    if (shift == Common::GearShift::UP) {
        kit->GearShiftUp();
    } else if (shift == Common::GearShift::DOWN && kit->currentGear > 0) {
        kit->GearShiftDown();
    }
}

void PlayerKarvoProxyController::OnPlayerCarUseNitro(bool value) {
    if (KARVO_CarControllerV3* kit = Kit(); kit != nullptr && value) {
        kit->TriggerNitro();
    }
}

void PlayerKarvoProxyController::OnRaceEnd() {
    if (auto* steering = GetComponent<KARVO_AISteeringController>()) {
        steering->SetEnabled(true);
    }
}

void PlayerKarvoProxyController::DisableKARVOCarController(bool value) {
    KARVO_CarControllerV3* kit = Kit();
    if (kit == nullptr) {
        return;
    }
    kit->SetEnabled(!value);
    for (const auto& ref : kit->allWheelColliders) {
        if (KARVO_WheelCollider* wheel = ref.get()) {
            if (engine::WheelCollider* collider = wheel->wheelCollider()) {
                collider->SetEnabled(!value);
            }
        }
    }
}

void PlayerKarvoProxyController::DisableKARVOOtherControllers() {
    if (auto* steering = GetComponent<KARVO_AISteeringController>()) {
        engine::Object::DestroyImmediate(steering);
    }
}

void PlayerKarvoProxyController::RemapReferences(const engine::CloneMap& map) {
    KarvoProxyControllerBase::RemapReferences(map);
    map.Remap(playerVehicleAutoGasAndBrake);
}

} // namespace Zentavo::KARVOTranslator
