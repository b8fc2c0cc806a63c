#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "game/foundation/common/CarEnums.h"
#include "game/race/RaceSceneInterfaces.h"

// Drift assists: each physics step of the running race a car that slides is pushed toward a pull
// point ahead on the track. Inside drift zones the point lies on the zone's best guide path
// (ApplyForceOnDrift_StreetRace, street races and the zones of drift races); outside zones in drift
// races it lies at the next drift checkpoint (ApplyForceOnDrift).
//
// Rules of use:
//   - The race manager calls Init once when the car is set up, FixedUpdateAfterRaceStarted every
//     physics step of the running race, and ticks the reset window every frame.
//   - A push needs the driver to be steering: the steering timer counts the time the steer input
//     has stayed below minSteeringValueThreshold, and no push is applied once it reaches 1 s.
//   - For a while after this car was reset (resetTimer) no push is applied.
//   - The assists act on the car's own body and kit only; events naming other cars are ignored.

namespace engine {
class Rigidbody;
class Transform;
} // namespace engine

namespace Zentavo::Common {
class FloatVariable;
}

namespace Zentavo::KARVOTranslator {
class KarvoProxyControllerBase;
}

namespace Zentavo::InGameSystem {

// What every drift assist shares; see the banner above.
class ApplyForceOnDrift_Base : public engine::MonoBehaviour, public IDriftAssist {
public:
    static constexpr float RESET_TIMER_MAX_VALUE = 1.2f;
    static constexpr float counterSteeringFactorToSetWhenNotDrifting = 1.0f;
    static constexpr float steeringTimeThreshold = 1.0f;
    static constexpr float PlayerMinSteeringValueThreshold = 0.9f;
    static constexpr float AIMinSteeringValueThreshold = 0.1f;

    ~ApplyForceOnDrift_Base() override;

    engine::WeakRef<KARVOTranslator::KarvoProxyControllerBase> karvoProxyController;
    engine::WeakRef<engine::Rigidbody> vehicleRigidbody;
    engine::WeakRef<engine::Transform> vehicleTransform;
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* activeCarKarvoVarHolder = nullptr;
    Common::RaceType raceType = Common::RaceType::STREET;
    engine::Vector3 pullDirection;
    engine::Vector3 pullPoint;
    // Degrees between pullDirection and the car's forward axis.
    float forceAngle = 0.0f;
    // A push was applied this physics step.
    bool isCounterSteerForDrifting = false;
    float counterSteeringFactor_original = 0.0f;
    float counterSteerLerpSpeed = 5.0f;
    Common::FloatVariable* steeringVariable = nullptr;
    float steeringTimer = 0.0f;
    float minSteeringValueThreshold = PlayerMinSteeringValueThreshold;

    virtual float DriftZone_ForceFactorConstant() const = 0;

    // IDriftAssist.
    void Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* holder) override;
    void FixedUpdateAfterRaceStarted() override;

    // Adds direction × value to the body in that mode.
    void ApplyForce(float value, engine::Vector3 direction, engine::ForceMode mode);
    void SetPullDirection();
    void OnResetCar(engine::Transform* car);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    ApplyForceOnDrift_Base();
    ApplyForceOnDrift_Base(const ApplyForceOnDrift_Base& other);

    virtual void SetInitialRigidbodyForDrift() = 0;
    virtual void CheckForce() = 0;
    virtual void SetForceFactor() = 0;
    virtual void Subscribe();
    virtual void Unsubscribe();

    KARVOTranslator::KarvoProxyControllerBase* Proxy() const;
    engine::Rigidbody* Body() const { return vehicleRigidbody.get(); }
    bool IsOwnCar(const engine::Transform* car) const;
    bool IsPlayer() const;
    float DriftAngle() const;
    float SteerInput() const;
    float NitroInput() const;
    bool WheelsOnGround() const;

private:
    engine::Routine SetForceFactorAtEndOfFrame();
};

} // namespace Zentavo::InGameSystem
