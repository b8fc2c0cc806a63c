#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/race/RaceSceneInterfaces.h"

namespace engine {
class Rigidbody;
class Transform;
} // namespace engine

namespace Zentavo::Common {
class BoolVariable;
class FloatVariable;
} // namespace Zentavo::Common

namespace Zentavo::InGameSystem {

// Decides when its car must be put back on the track: stuck (slow and low-revving), going the
// wrong way, or lying on its side for more than 2 s in all. Idle before the start, armed 2 s after
// it, then after each reset the car counts as resetting for 2 s and no new reset starts; frozen
// once the car's race is over or the race has ended. The reset itself is the checkpoint
// controller's, through the race's reset event.
class ResetCar : public engine::MonoBehaviour, public IResetCar {
public:
    static constexpr float ResetCoolDown = 2.0f;
    static constexpr float UpsideDownTimeToReset = 2.0f;
    static constexpr float UpsideDownSpeedLimit = 5.0f;

    ResetCar() = default;
    ResetCar(const ResetCar& other) = default;

    float carSpeedResetThreshold = 0.5f;
    float carRPMResetThreshold = 7000.0f;
    Common::FloatVariable* Speed = nullptr;
    Common::FloatVariable* Rpm = nullptr;
    Common::BoolVariable* IsGoingWrongWay = nullptr;
    Common::BoolVariable* IsCarResetting = nullptr;
    Common::BoolVariable* isRaceOverForThisCar = nullptr;
    bool isRaceStarted = false;
    float resetCheckTimer = ResetCoolDown;
    bool isResetCheckTimerFinished = true;
    float resetTime = 0.0f;
    bool _isRaceEnd = false;

    void Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // One frame of the checks with that frame time (the engine's frame call passes its own).
    void Tick(float deltaTime);
    void CheckCarResetValues();
    void CheckCarIsUpsideDown(float deltaTime);
    void EventManager_OnRaceStarted();
    void OnRaceEnd();

private:
    void FireReset();

    engine::WeakRef<engine::Rigidbody> rigidBody;
    engine::WeakRef<engine::Transform> rootTransform;
};

} // namespace Zentavo::InGameSystem
