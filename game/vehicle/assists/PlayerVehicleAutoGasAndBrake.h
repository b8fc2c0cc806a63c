#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

class KARVO_CarControllerV3;

namespace engine {
class Transform;
}

namespace Zentavo::Common {
class CarControlTypeVariable;
class FloatVariable;
} // namespace Zentavo::Common

namespace Zentavo::KARVOTranslator {

class ActiveCarKARVOVariablesHolder_SO;

// The throttle for players who chose automatic gas: full throttle after the start, easing off and
// braking to a brake zone's speed while the car is inside it (unless nitro burns). The player's
// proxy sets it up and runs it every physics step after the start.
class PlayerVehicleAutoGasAndBrake : public engine::MonoBehaviour {
public:
    PlayerVehicleAutoGasAndBrake() = default;
    PlayerVehicleAutoGasAndBrake(const PlayerVehicleAutoGasAndBrake& other) = default;

    engine::WeakRef<KARVO_CarControllerV3> carController;
    float gasInput = 1.0f;
    bool isAutoGas = false;
    bool inBrakeZone = false;
    float speedLimitInBrakeZone = 0.0f;
    engine::WeakRef<engine::Transform> carTransform;
    Common::FloatVariable* nitroValue = nullptr;

    void Init(const Common::CarControlTypeVariable* carControlTypeVariable,
              ActiveCarKARVOVariablesHolder_SO& holder);
    void FixedUpdateAfterRaceStarted();

    // Automatic throttle inside a brake zone of speed limit: full below 0.9 of it, none from 1.9.
    // A limit of 0 or below means stop.
    static float ZoneThrottle(float speed, float limit);
    // Brake inside a brake zone: none up to the limit, full from 1.2 times it.
    static float ZoneBrake(float speed, float limit);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnBrakeZoneEntered(bool inside, engine::Transform* transform, float speedLimit);
};

} // namespace Zentavo::KARVOTranslator
