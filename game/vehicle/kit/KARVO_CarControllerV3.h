#pragma once

#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/foundation/common/CarEnums.h"
#include "game/vehicle/kit/KARVO_Core.h"
#include "game/vehicle/kit/KARVO_Inputs.h"

#include <vector>

namespace engine {
class AudioSource;
class Collision;
class GameObject;
class Rigidbody;
class Transform;
} // namespace engine

class KARVO_Exhaust;
class KARVO_WheelCollider;
class KarvoInputOverrider;

// The controller on every drivable car, player's and computer's: it turns throttle, brake,
// steering, handbrake and boost into engine speed, wheel torque, brakes and steering on the car's
// wheels, shifts gears, and runs the helpers that keep a car drivable with simple inputs.
//
// Speeds are km/h (speed) and m/s (rigidbodySpeed), engine speed in revolutions per minute, torque
// in newton metres, angles in degrees. Values the kit divides by (gear speeds, suspension travel,
// steering limits) may be zero in designer data: such a divisor counts as reaching the end of the
// range, never as a NaN handed to the physics.
class KARVO_CarControllerV3 : public KARVO_Core {
public:
    // One gear: its ratio, its top speed and the speed at which the automatic gearbox leaves it
    // upward (both km/h).
    struct Gear {
        float maxRatio = 0.0f;
        int maxSpeed = 0;
        int targetSpeedForNextGear = 0;

        void SetGear(float ratio, int speed, int targetSpeed) {
            maxRatio = ratio;
            maxSpeed = speed;
            targetSpeedForNextGear = targetSpeed;
        }
    };

    struct VehicleSubsteps {
        float speedThreshold = 10.0f;
        int stepsBelowThreshold = 5;
        int stepsAboveThreshold = 5;
    };

    enum class WheelType { FWD = 0, RWD = 1, AWD = 2, BIASED = 3 };
    enum class SteeringWheelRotateAround { XAxis = 0, YAxis = 1, ZAxis = 2 };
    enum class AudioType { OneSource = 0, TwoSource = 1, ThreeSource = 2, Off = 3 };
    enum class IndicatorsOn { Off = 0, Right = 1, Left = 2, All = 3 };

    static constexpr float clutchLerpSpeed = 10.0f;

    KARVO_CarControllerV3() = default;
    KARVO_CarControllerV3(const KARVO_CarControllerV3& other);
    ~KARVO_CarControllerV3() override;

    // Control and wheels.
    bool canControl = true;
    bool isGrounded = false;
    bool isPlayerThrottleAutomatic = false;
    float throttleAutomaticValue = 0.0f;
    engine::WeakRef<engine::Transform> FrontLeftWheelTransform;
    engine::WeakRef<engine::Transform> FrontRightWheelTransform;
    engine::WeakRef<engine::Transform> RearLeftWheelTransform;
    engine::WeakRef<engine::Transform> RearRightWheelTransform;
    engine::WeakRef<engine::Transform> FrontLeftCaliperTransform;
    engine::WeakRef<engine::Transform> FrontRightCaliperTransform;
    engine::WeakRef<engine::Transform> RearLeftCaliperTransform;
    engine::WeakRef<engine::Transform> RearRightCaliperTransform;
    std::vector<engine::WeakRef<engine::Transform>> ExtraRearWheelsTransform;
    engine::WeakRef<KARVO_WheelCollider> FrontLeftWheelCollider;
    engine::WeakRef<KARVO_WheelCollider> FrontRightWheelCollider;
    engine::WeakRef<KARVO_WheelCollider> RearLeftWheelCollider;
    engine::WeakRef<KARVO_WheelCollider> RearRightWheelCollider;
    std::vector<engine::WeakRef<KARVO_WheelCollider>> ExtraRearWheelsCollider;
    std::vector<engine::WeakRef<KARVO_WheelCollider>> allWheelColliders;
    bool overrideWheels = true;
    int poweredWheels = 0;
    bool applyEngineTorqueToExtraRearWheelColliders = true;
    float forwardFrictionRatio = 0.0f;
    VehicleSubsteps configureVehicleSubsteps;
    engine::WeakRef<engine::Transform> SteeringWheel;
    engine::Quaternion orgSteeringWheelRot{0.0f, 0.0f, 0.0f, 0.0f};
    SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::ZAxis;
    float steeringWheelAngleMultiplier = 11.0f;
    WheelType wheelTypeChoise = WheelType::RWD;
    bool externalController = false;
    engine::WeakRef<engine::Rigidbody> rigid;
    engine::WeakRef<engine::Transform> COM;

    // Steering and handling.
    float brakeTorque = 2000.0f;
    float steerAngle = 40.0f;
    float highspeedsteerAngle = 5.0f;
    float highspeedsteerAngle_original = 5.0f;
    float highspeedsteerAngleAtspeed = 200.0f;
    float highspeedsteerAngleAtspeed_original = 200.0f;
    bool isInHighSteeringZone = false;
    float HighSteeringZoneSteerAngleValue = 40.0f;
    float antiRollFrontHorizontal = 1000.0f;
    float antiRollFrontHorizontal_original = 1000.0f;
    float antiRollRearHorizontal = 1000.0f;
    float antiRollRearHorizontal_original = 1000.0f;
    float antiRollVertical = 0.0f;
    float downForce = 25.0f;
    bool useCounterSteering = true;
    float counterSteeringFactor = 0.5f;
    float speed = 0.0f;
    float rigidbodySpeed = 0.0f;
    float maxspeed = 240.0f;
    float resetTime = 0.0f;
    float orgSteerAngle = 0.0f;

    // Engine.
    engine::AnimationCurve engineTorqueCurve;
    bool autoGenerateEngineRPMCurve = true;
    float maxEngineTorque = 250.0f;
    float maxEngineTorqueAtRPM = 5000.0f;
    float minEngineRPM = 1000.0f;
    float maxEngineRPM = 7000.0f;
    float engineRPM = 0.0f;
    float engineInertia = 0.15f;
    float engineInertiaOriginal = 0.15f;
    bool useRevLimiter = true;
    bool useExhaustFlame = true;
    bool engineRunning = false;
    float oldEngineTorque = 0.0f;
    float oldMaxTorqueAtRPM = 0.0f;
    float oldMinEngineRPM = 0.0f;
    float oldMaxEngineRPM = 0.0f;
    bool useFuelConsumption = false;
    float fuelTankCapacity = 62.0f;
    float fuelTank = 62.0f;
    float fuelConsumptionRate = 0.1f;
    bool useEngineHeat = false;
    float engineHeat = 15.0f;
    float engineCoolingWaterThreshold = 60.0f;
    float engineHeatRate = 1.0f;
    float engineCoolRate = 1.0f;

    // Gearbox and clutch.
    std::vector<Gear> gears;
    int totalGears = 6;
    int currentGear = 0;
    bool NGear = false;
    float finalRatio = 3.23f;
    float gearShiftingDelay = 0.35f;
    float gearShiftingThreshold = 0.75f;
    float clutchInertia = 0.25f;
    float gearShiftUpRPM = 5750.0f;
    bool changingGear = false;
    int direction = 1;
    bool canGoReverseNow = false;
    float launched = 0.0f;
    bool automaticGear = false;
    bool semiAutomaticGear = false;

    // Sound: the game's engine sound is elsewhere; the kit keeps only its own few sources, and the
    // engine-sound ranges a template may carry.
    AudioType audioType = AudioType::OneSource;
    bool autoCreateEngineOffSounds = true;
    engine::WeakRef<engine::AudioSource> gearShiftingSound;
    engine::WeakRef<engine::AudioSource> crashSound;
    engine::WeakRef<engine::AudioSource> reversingSound;
    engine::WeakRef<engine::AudioSource> windSound;
    engine::WeakRef<engine::AudioSource> brakeSound;
    engine::WeakRef<engine::AudioSource> NOSSound;
    engine::WeakRef<engine::AudioSource> blowSound;
    float minEngineSoundPitch = 0.75f;
    float maxEngineSoundPitch = 1.75f;
    float minEngineSoundVolume = 0.05f;
    float maxEngineSoundVolume = 0.85f;
    float idleEngineSoundVolume = 0.85f;

    // Inputs.
    KARVO_Inputs inputs;
    engine::WeakRef<KarvoInputOverrider> karvoInputOverrider;
    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    float clutchInput = 0.0f;
    float handbrakeInput = 0.0f;
    float boostInput = 0.0f;
    float idleInput = 0.0f;
    float fuelInput = 0.0f;
    bool cutGas = false;
    bool permanentGas = false;
    bool lowBeamHeadLightsOn = false;
    bool highBeamHeadLightsOn = false;
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;
    float indicatorTimer = 0.0f;

    // Damage: contact sparks are prepared at creation from the settings' template.
    bool useDamage = true;
    int maximumContactSparkle = 5;
    std::vector<engine::WeakRef<engine::GameObject>> contactSparkeList;
    engine::WeakRef<engine::GameObject> allContactParticles;

    // Every exhaust under the car, listed when the car is created.
    std::vector<engine::WeakRef<KARVO_Exhaust>> exhausts;

    // Helper state.
    engine::Vector3 localVector;
    engine::Quaternion rot = engine::Quaternion::identity();
    float oldRotation = 0.0f;
    engine::WeakRef<engine::Transform> velocityDirection;
    engine::WeakRef<engine::Transform> steeringDirection;
    float velocityAngle = 0.0f;
    float angle = 0.0f;
    float angularVelo = 0.0f;
    bool ABS = true;
    bool TCS = true;
    bool ESP = true;
    bool steeringHelper = true;
    bool tractionHelper = true;
    bool angularDragHelper = false;
    float ABSThreshold = 0.35f;
    float TCSStrength = 1.0f;
    float ESPThreshold = 0.5f;
    float ESPStrength = 0.25f;
    float steerHelperLinearVelStrength = 0.1f;
    float steerHelperAngularVelStrength = 0.1f;
    float tractionHelperStrength = 0.1f;
    float angularDragHelperStrength = 0.1f;
    float steerHelperAngularVelStrength_original = 0.1f;
    float steerHelperLinearVelStrength_original = 0.1f;
    float tractionHelperStrength_original = 0.1f;
    bool applyExternalWheelFrictions = false;
    bool applyRelativeTorque = false;
    bool ABSAct = false;
    bool TCSAct = false;
    bool ESPAct = false;
    float frontSlip = 0.0f;
    float rearSlip = 0.0f;
    bool underSteering = false;
    bool overSteering = false;
    bool driftingNow = false;
    float driftAngle = 0.0f;
    bool engineBrakeInDriftZone = false;
    bool engineBrakeWhileDrifting = false;
    float realDriftAngle = 0.0f;

    // Nitro: NoS is the store, 0..100.
    float turboBoost = 0.0f;
    float NoS = 0.0f;
    float NoSConsumption = 25.0f;
    float NoSRegenerateTime = 0.0f;
    float NoSRegenerateStartDelay = 0.0f;
    float nosMultiplierBasedOnClass = 4.5f;
    bool useNOS = false;
    bool useTurbo = false;
    bool isUsingNOS = false;

    // Other state.
    bool isCarSpawned = false;
    bool isKarvoCameraActive = false;
    float fixedDeltaTime = 0.02f;
    bool isRaceStarted = false;
    Zentavo::Common::VehicleMode LastVehicleMode = Zentavo::Common::VehicleMode::DRIFT;
    float steerLerpSpeed = 5.0f;
    float volumeLevel = 0.0f;
    float revCutGasFallToRPMPercentage = 0.95f;

    // Process-wide notices, for the proxies, cameras and buttons.
    static inline engine::Event<KARVO_CarControllerV3*> OnKARVOPlayerSpawned;
    static inline engine::Event<KARVO_CarControllerV3*> OnKARVOPlayerDestroyed;
    static inline engine::Event<KARVO_CarControllerV3*, const engine::Collision&> OnKARVOPlayerCollision;
    static inline engine::Event<KARVO_CarControllerV3*> OnKARVOInitGear;
    // Raised when a gear change starts, before its delay: the car and the gear it goes to.
    static inline engine::Event<engine::Transform*, int> OnGearChangedTo;

    // Gear changes. Only one runs at a time: a request while one runs is refused, so the throttle
    // cut and the open clutch of a change always last its whole delay.
    void GearShiftUp();
    void GearShiftDown();
    void GearShiftTo(int gear);

    void TriggerNitro();
    void SetNitro(bool value);
    void InitGears() {}
    void SetOriginalSteeringValues(float value);
    void ReApplyBehaviourValues();
    void SetOriginalBehaviourValues();
    void CheckBehavior();
    void SetCanControl(bool value) { canControl = value; }
    void OnActivateKarvoCamera(bool isActive) { isKarvoCameraActive = isActive; }
    void OnRaceStarted() { isRaceStarted = true; }
    // Starts the engine after a second, as a driver turning the key.
    void StartEngineDelayed();

    // The player's throttle, or the automatic one after the start when the player chose it.
    float ThrottleInput() const;
    bool DriftingNow() const { return driftingNow; }
    // The car's exhausts: those under it when it was created, and any that started under it since.
    const std::vector<engine::WeakRef<KARVO_Exhaust>>& Exhausts() const { return exhausts; }
    void AddExhaust(KARVO_Exhaust& exhaust);
    bool IsMainMenuScene() const { return KARVO_Core::IsMainMenuScene(); }
    // The gear in use; a zero record when the gear list is empty.
    const Gear& CurrentGearRecord() const;
    // Rebuilds the torque curve from maxEngineTorque, maxEngineTorqueAtRPM and maxEngineRPM.
    void CreateEngineCurve();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    friend class KitStepScheduler;

    // The engine's calls, in the order the scheduler gives them.
    void FrameStep();
    void PhysicsStep();

    void Inputs();
    void RotateSteeringWheel();
    void ReverseLogic();
    void RunEngine();
    void Wheels();
    void GearBox();
    void Clutch();
    void RevLimiter();
    void AntiRollBars();
    void CheckGrounded();
    void DriftVariables();
    void NOS();
    void Fuel();
    void EngineHeat();
    void SteerHelper();
    void TractionHelper();
    void AngularDragHelper();
    void ESPCheck();
    void RelativeTorque();
    void ApplyCenterOfMass();
    void DownForce();
    void PrepareDamage();

    void StartGearChange(int gear);
    engine::Routine ChangeGear(int gear);
    engine::Routine StartEngineAfterDelay();
    float ForwardVelocity() const;
    KARVO_WheelCollider* NamedWheel(int index) const;

    bool markersMade = false;
};
