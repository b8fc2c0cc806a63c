#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"
#include "game/vehicle/assists/KarvoInputOverrideProxy.h"
#include "game/vehicle/proxy/IKarvoProxy.h"

#include <memory>

// Proxy controllers: the game's road to the vehicle kit of a race car.
//
// Rules of use:
//   - Every race car carries one proxy beside its KARVO_CarControllerV3: PlayerKarvoProxyController
//     on the player's car, AIKarvoProxyController on each opponent. The proxy must be on the car
//     before the kit controller (add it first, or build the car inactive), so that it already
//     listens when the kit announces the car.
//   - The race sets a car up once, right after the spawn notice: Init, then SetCarStats. Both write
//     the kit; SetCarStats throws std::out_of_range when the race's gear table has no row for the
//     car's gear count (a content error), and leaves the gears as they were on bad ratios.
//   - The race calls the phase hooks every frame and physics step, in its list order; the proxy
//     itself mirrors the kit's values into the car's active-car holder every physics step.
//   - Events about other cars are ignored: a proxy acts only on its own car's transform.

class KARVO_CarControllerV3;

namespace engine {
class Transform;
}

namespace Zentavo::Common {
class BoolVariable;
class CarControlTypeVariable;
class GearAndRatiosHolder;
class FloatVariable;
} // namespace Zentavo::Common

namespace Zentavo::CarSystem {
class CarSound_SO;
}

namespace Zentavo::KARVOTranslator {

class ActiveCarKARVOVariablesHolder_SO;
class BurnoutController;

// What the player's and the opponents' proxies share; see the banner above.
class KarvoProxyControllerBase : public engine::MonoBehaviour, public Interface::IKarvoProxy {
public:
    ~KarvoProxyControllerBase() override;

    // Set on the car template: the car's input overrider.
    KarvoInputOverrideProxy karvoInputOverrideProxy;
    Common::GearAndRatiosHolder* gearAndRatiosHolder = nullptr;
    engine::WeakRef<KARVO_CarControllerV3> carControllerV3;
    ActiveCarKARVOVariablesHolder_SO* activeCarKarvoVariablesHolderSo = nullptr;
    Common::BoolVariable* isAutomaticGear = nullptr;
    Common::CarControlTypeVariable* carControlTypeVariable = nullptr;
    Common::RaceType raceType = Common::RaceType::DRIFT;
    float ExtraApplyForceOnDriftRatio = 0.0f;
    bool IsAfterDriftZoneAccelerationLimiterActive = false;

    KarvoInputOverrideProxy& GetKarvoInputOverrideProxy() { return karvoInputOverrideProxy; }
    BurnoutController& Burnout() const { return *_burnoutController; }

    // Set-up by the race, in this order.
    virtual void Init(Common::GearAndRatiosHolder* gearAndRatios, ActiveCarKARVOVariablesHolder_SO* holder,
                      Common::BoolVariable* automaticGear, Common::RaceType type, Common::CarClass carClass,
                      Common::CarControlTypeVariable* controlType, CarSystem::CarSound_SO* carSoundSo);
    void SetCarStats(double topSpeed, float topSpeed_ratio, double acceleration, float acceleration_ratio,
                     double handling, float handling_ratio, double nitro, float nitro_ratio,
                     Common::CarClass carClass);

    // Phase hooks of the race.
    virtual void UpdateInit();
    virtual void UpdateBeforeRaceStarted();
    virtual void UpdateAfterRaceStarted();
    virtual void FixedUpdateBeforeRaceStarted();
    virtual void FixedUpdateAfterRaceStarted() {}
    virtual void FixedUpdateAfterRaceEnd();
    virtual void LateFixedUpdateBeforeRaceStarted();
    virtual void LateFixedUpdateAfterRaceStarted();
    virtual void LateFixedUpdateAfterRaceEnd() {}

    virtual bool AutomaticGear() const = 0;
    virtual bool AutoGas() const = 0;
    virtual void SetPlayerVehicleAutoGasAndBrake() {}

    // IKarvoProxy.
    engine::Transform* carTransform() const override;
    float KARVO_FinalRatio() const override;
    void SetKARVO_FinalRatio(float value) override;
    float KARVO_EngineRPM() const override;
    void SetKARVO_EngineRPM(float value) override;
    int KARVO_CurrentGear() const override;
    float KARVO_GearShiftUpRPM() const override;
    void SetKARVO_GearShiftUpRPM(float value) override;
    float KARVO_Speed() const override;
    float KARVO_RigidbodySpeed() const override;
    void SetKARVO_CamberAngleFrontAxis(float value) override;
    void SetKARVO_CamberAngleRearAxis(float value) override;
    void SetKARVO_FrontCamberOffset(float value) override;
    void SetKARVO_RearCamberOffset(float value) override;

    // Pass-throughs to the kit.
    void KARVO_GearShiftDown();
    bool KARVO_IsInHighSteeringZone() const;
    void SetKARVO_IsInHighSteeringZone(bool value);
    float KARVO_HighSteeringZoneSteerAngleValue() const;
    void SetKARVO_HighSteeringZoneSteerAngleValue(float value);
    bool KARVO_ABS() const;
    void SetKARVO_ABS(bool value);
    bool KARVO_TCS() const;
    void SetKARVO_TCS(bool value);
    bool KARVO_ESP() const;
    void SetKARVO_ESP(bool value);
    float KARVO_CounterSteering() const;
    void SetKARVO_CounterSteering(float value);
    bool KARVO_ExternalController() const;
    void SetKARVO_EngineBrakeInDriftZone(bool value);
    void SetKARVO_SetHandBrake(float value) { SetCarHandBrake(value); }
    void SetCarHandBrake(float value);
    bool KARVO_CutGas() const;
    int KARVO_TotalGears() const;

    // Cars shown outside a race keep quiet.
    void StopSounds();
    // Points the car's AI driver (when it has one) at the route on waypointTransform's object.
    void SetWaypointContainer(engine::Transform* waypointTransform);
    void SetCarBehaviour(Common::VehicleMode mode);

    // Engine calls.
    void Awake() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    KarvoProxyControllerBase();
    KarvoProxyControllerBase(const KarvoProxyControllerBase& other);

    virtual void AddListeners() = 0;
    virtual void RemoveListeners() = 0;
    virtual void OnRaceStarted();
    virtual void UpdateSetKAVROValuesToHolderValues();
    virtual void FixedUpdateSetKAVROValuesToHolderValues();

    void RaceEndPhysicValues();
    KARVO_CarControllerV3* Kit() const { return carControllerV3.get(); }
    bool IsOwnCar(const engine::Transform* carTransformOfEvent) const;

private:
    void SetKARVOCarVariablesFromRaceVariables();
    void SetCarVariablesBasedOnRaceType();
    void SetCarVariablesBasedOnCarClass(Common::CarClass carClass);
    void SetWheelColliderValues();

    void OnSetCarBehaviour(engine::Transform* car, Common::VehicleMode mode);
    void OnRaceIsOverForCar(engine::Transform* car, Common::FloatVariable* raceTime);
    void OnGearChangedTo(engine::Transform* car, int gear);
    void HandleRaceStarted() { OnRaceStarted(); }

    engine::Routine HideExhaustFlameAfterStart();
    engine::Routine RaceEndSlower();

    std::unique_ptr<BurnoutController> _burnoutController;
};

} // namespace Zentavo::KARVOTranslator
