#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"
#include "engine/tween/TweenHandle.h"
#include "game/foundation/common/CarEnums.h"
#include "game/vehicle/kit/KARVO_Core.h"
#include "game/vehicle/kit/KARVO_GroundMaterials.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
class Transform;
class WheelCollider;
} // namespace engine

namespace Zentavo::Common {
class BoolVariable;
}

namespace Zentavo::InGameSystem {
class CarParticleSystem;
}

class KARVO_CarControllerV3;
class KARVO_SkidmarksManager;

// The kit's half of a wheel, beside the engine's wheel collider on the same object: it applies the
// controller's torque, brake and steering with traction control and anti-lock, picks the tyre grip
// of the ground under it, loosens the side grip into a drift, leaves skid marks and tyre smoke and
// lines the wheel and caliper models up with the wheel.
//
// Tyre smoke: each ground row has its own smoke, which the wheel emits while it skids on that
// ground. Driven wheels also show the pre-race smoke once the opening film's burnout starts: in a
// drag race from the start for 2 s, in the other races until 2 s after the start (or 12 s after the
// wheel started, whichever is first); then the pre-race smoke fades out over 1.5 s and, outside
// drag races, the tyre trail follows the car's drifting.
class KARVO_WheelCollider : public KARVO_Core {
public:
    KARVO_WheelCollider() = default;
    KARVO_WheelCollider(const KARVO_WheelCollider& other) = default;

    KARVO_GroundMaterials* KARVOGroundMaterialsInstance = nullptr;
    engine::WeakRef<engine::WheelCollider> _wheelCollider;
    engine::WheelHit wheelHit;
    bool isGrounded = false;

    engine::WeakRef<KARVO_CarControllerV3> carController;
    engine::WeakRef<engine::Rigidbody> rigid;
    std::vector<engine::WeakRef<KARVO_WheelCollider>> allWheelColliders;
    engine::WeakRef<engine::Transform> wheelModel;
    engine::WeakRef<engine::Transform> caliperModel;
    engine::WeakRef<engine::Transform> newPivot;

    bool canPower = false;
    float powerMultiplier = 1.0f;
    bool canSteer = false;
    float steeringMultiplier = 1.0f;
    bool canBrake = false;
    float brakingMultiplier = 1.0f;
    bool canHandbrake = false;
    float handbrakeMultiplier = 1.0f;

    float camber = 0.0f;
    float offset = 0.05f;
    float wheelRPM2Speed = 0.0f;

    engine::WeakRef<KARVO_SkidmarksManager> skidmarksManager;
    int lastSkidmark = -1;

    float wheelSlipAmountForward = 0.0f;
    float wheelSlipAmountSideways = 0.0f;
    float totalSlip = 0.0f;

    engine::WheelFrictionCurve forwardFrictionCurve;
    engine::WheelFrictionCurve sidewaysFrictionCurve;

    engine::WeakRef<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> audioClip;
    float audioVolume = 1.0f;
    int groundIndex = 0;

    float tractionHelpedSidewaysStiffness = 1.0f;
    float minForwardStiffness = 0.75f;
    float maxForwardStiffness = 1.0f;
    float minSidewaysStiffness = 0.75f;
    float maxSidewaysStiffness = 1.0f;

    float oldForce = 0.0f;
    engine::Vector3 wheelPosition;
    engine::Quaternion wheelRotation = engine::Quaternion::identity();

    // The car's live variables, handed over by the car's proxy; either may be unset.
    Zentavo::Common::BoolVariable* isWheelsOnGround = nullptr;
    Zentavo::Common::BoolVariable* IsDrifting = nullptr;
    float driftAngleToSteerApplierMultiplier = 50.0f;
    bool _isSlowMoStarted = false;
    bool isRaceStarted = false;
    bool _isPreRaceParticlesEnabled = false;
    bool _isPreRaceParticleStopped = false;
    bool _isRaceScene = false;
    Zentavo::Common::RaceType _raceType = Zentavo::Common::RaceType::DRIFT;
    // One smoke per ground row, in row order; made when the wheel starts.
    std::vector<engine::WeakRef<Zentavo::InGameSystem::CarParticleSystem>> allWheelParticles;
    engine::WeakRef<Zentavo::InGameSystem::CarParticleSystem> wheelTrailParticle;
    engine::WeakRef<Zentavo::InGameSystem::CarParticleSystem> preRaceTireParticle;
    engine::WeakRef<Zentavo::InGameSystem::CarParticleSystem> preRaceGroundParticle;
    engine::WeakRef<Zentavo::InGameSystem::CarParticleSystem> preRaceMainParticle;
    float _defaultRateOverTime = 0.0f;
    float _defaultRateOverDistance = 0.0f;
    float _particleSettingsChangingTime = 12.0f;
    float _currentTimeForParticleSettings = 0.0f;
    static constexpr float EmissionLerpIncreasingMultiplier = 0.1f;
    static constexpr float EmissionLerpDecreasingMultiplier = 10.0f;
    static constexpr float PreRaceParticlesAfterStart = 2.0f;
    static constexpr float PreRaceParticlesFadeSeconds = 1.5f;
    bool isAICar = false;
    engine::Vector3 skidPoint;
    engine::Vector3 camberRotEuler;
    engine::Vector3 driftAngleForFrontWheelModels;
    engine::Vector3 caliperAngleForFrontWheelModels;

    // The engine wheel collider this wheel drives.
    engine::WheelCollider* wheelCollider() const { return _wheelCollider.get(); }
    KARVO_GroundMaterials* KARVOGroundMaterials();

    void ApplyMotorTorque(float torque);
    void ApplyBrakeTorque(float torque);
    // steer -1..1 (positive to the right); angle is the controller's current steering limit.
    void ApplySteering(float steer, float angle);
    // Some wheel of the car slips more than this wheel's ground allows.
    bool isSkidding() const;
    // The car is past its top speed, or its engine is off.
    bool OverTorque() const;

    // Reads the tyre curves of the settings' selected preset.
    void CheckBehavior();
    void OnBehaviourChanged(KARVO_CarControllerV3* controller, const BehaviorType* preset);
    void SetBehaviourChanges(const BehaviorType& preset);
    void RotateWheelsForSlowMotion();

    engine::Vector3 CamberRotEuler(float x, float y, float z) { return camberRotEuler = {x, y, z}; }
    engine::Vector3 DriftAngleForFrontWheelModels(float x, float y, float z) {
        return driftAngleForFrontWheelModels = {x, y, z};
    }
    engine::Vector3 CaliperAngleForFrontWheelModels(float x, float y, float z) {
        return caliperAngleForFrontWheelModels = {x, y, z};
    }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    friend class KitStepScheduler;

    // The engine's calls, in the order the scheduler gives them.
    void PhysicsStep();
    void FrameStep();

    const KARVO_GroundMaterials::GroundMaterialFrictions& GroundRow();
    int GetGroundMaterialIndex();
    void Frictions();
    void Drift();
    void SkidMarks();
    void GroundSmoke();
    void TyreSmoke();
    void ShowPreRaceTireParticle();
    void StopPreRaceParticles();
    void FollowDriftWithTrail();
    void CreateGroundSmoke();
    void OnRaceStarted();
    void OnBurnoutBeforeRace(Zentavo::Common::RaceType raceType, bool fullThrottle);
    void Audio();
    void ESPBraking();
    void WheelAlign();
    void CreatePivot();
    bool IsNamed(const engine::WeakRef<KARVO_WheelCollider>& named) const;
    bool IsFront() const;
    bool IsRear() const;
    bool IsRightSide() const;
    void OnPhotoFinishAreaEnter() { _isSlowMoStarted = true; }
    // Which side of the car the wheel sits on never changes; worked out on first use.
    mutable int side = 0;
    std::vector<engine::TweenHandle> preRaceFades;
    void OnPhotoFinishAreaExit() { _isSlowMoStarted = false; }
};
