/*
 * Simulates a car in two loops that share the input, RPM, clutch and gear fields. FrameStep turns
 * pedals and steering into throttleInput, brakeInput and steerInput; PhysicsStep derives speed and
 * engine RPM from them, hands torque to the wheels and runs the gearbox, clutch, limiter, nitro
 * and stability helpers. Awake has to collect the rigidbody and wheels first, and OnEnable
 * registers the car with KitStepScheduler. Gear changes run as a timed routine that holds
 * changingGear meanwhile. Some results, such as clutchInput and ESPAct, are written late in one
 * physics step and read early in the next.
 */
#include "game/vehicle/kit/KARVO_CarControllerV3.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/random/Random.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/vehicle/cameras/KARVO_Camera.h"
#include "game/vehicle/effects/KARVO_Exhaust.h"
#include "game/vehicle/kit/KARVO_SceneManager.h"
#include "game/vehicle/kit/KARVO_WheelCollider.h"
#include "game/vehicle/kit/KarvoInputOverrider.h"
#include "game/vehicle/kit/KitStepScheduler.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Mathf;
using engine::Quaternion;
using engine::Time;
using engine::Vector3;

namespace {

using RaceEvents = Zentavo::InGameSystem::Events::EventManager;

// a / b for a lerp factor; a divisor that is not positive counts as the end of the range (the
// factor 1), which is where an infinite factor would have clamped to.
float Ratio(float a, float b) {
    return b > 0.0f ? a / b : 1.0f;
}

template <class T> void RemapAll(const engine::CloneMap& map, std::vector<engine::WeakRef<T>>& refs) {
    for (auto& ref : refs) {
        map.Remap(ref);
    }
}

std::shared_ptr<engine::AudioClip> RandomClip(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    // An empty list gives null instead of indexing into a vector without elements.
    if (clips.empty()) {
        return nullptr;
    }
    return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

} // namespace

KARVO_CarControllerV3::KARVO_CarControllerV3(const KARVO_CarControllerV3& other) = default;
KARVO_CarControllerV3::~KARVO_CarControllerV3() = default;

// --- life cycle -----------------------------------------------------------------------------------

void KARVO_CarControllerV3::Awake() {
    karvoInputOverrider = GetComponent<KarvoInputOverrider>();
    if (KarvoInputOverrider* overrider = karvoInputOverrider.get()) {
        overrider->Init(*this);
    }
    const KARVO_Settings* settings = Settings();

    // Time::fixedDeltaTime is shared, so this sets the physics step for more than this car. A
    // zero, negative, infinite or NaN setting is ignored and the present step stays.
    if (settings != nullptr && settings->overrideFixedTimeStep && std::isfinite(settings->fixedTimeStep) &&
        settings->fixedTimeStep > 0.0f) {
        Time::fixedDeltaTime = settings->fixedTimeStep;
    }

    rigid = GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = rigid.get(); body != nullptr && settings != nullptr) {
        body->maxAngularVelocity = settings->maxAngularVelocity;
    }

    gearShiftingThreshold = Mathf::Clamp(gearShiftingThreshold, 0.25f, 1.0f);
    // Clamped before it is copied to engineInertiaOriginal, so the value that RevLimiter restores
    // later also lies between 0.02 and 0.4.
    engineInertia = Mathf::Clamp(engineInertia, 0.02f, 0.4f);
    engineInertiaOriginal = engineInertia;

    if (autoGenerateEngineRPMCurve) {
        CreateEngineCurve();
    }

    // The list is rebuilt from empty because a copied car already carries entries from its source;
    // appending would count wheels twice in poweredWheels and in the torque loop.
    allWheelColliders.clear();
    for (KARVO_WheelCollider* wheel : GetComponentsInChildren<KARVO_WheelCollider>(true)) {
        allWheelColliders.emplace_back(wheel);
    }
    if (engine::WheelCollider* first = GetComponentInChildren<engine::WheelCollider>(true)) {
        first->ConfigureVehicleSubsteps(configureVehicleSubsteps.speedThreshold,
                                        configureVehicleSubsteps.stepsBelowThreshold,
                                        configureVehicleSubsteps.stepsAboveThreshold);
    }

    // Hands the visual models set on the car to the wheel that moves with them. An unset wheel
    // reference is skipped.
    const auto giveModels = [](const engine::WeakRef<KARVO_WheelCollider>& wheel,
                               const engine::WeakRef<engine::Transform>& model,
                               const engine::WeakRef<engine::Transform>& caliper) {
        if (KARVO_WheelCollider* w = wheel.get()) {
            w->wheelModel = model;
            w->caliperModel = caliper;
        }
    };
    giveModels(FrontLeftWheelCollider, FrontLeftWheelTransform, FrontLeftCaliperTransform);
    giveModels(FrontRightWheelCollider, FrontRightWheelTransform, FrontRightCaliperTransform);
    giveModels(RearLeftWheelCollider, RearLeftWheelTransform, RearLeftCaliperTransform);
    giveModels(RearRightWheelCollider, RearRightWheelTransform, RearRightCaliperTransform);
    // Extra wheels pair up by index and stop at the shorter list, so a collider without a matching
    // model keeps what it had. They get an empty caliper reference.
    for (std::size_t i = 0; i < ExtraRearWheelsCollider.size() && i < ExtraRearWheelsTransform.size(); ++i) {
        giveModels(ExtraRearWheelsCollider[i], ExtraRearWheelsTransform[i], {});
    }

    // The tuned values are saved before CheckBehavior below runs SetBehavior on this car, and the
    // steering limit before RunEngine starts to move steerAngle with speed. Saved later, they
    // could hold adjusted numbers instead of the tuned ones.
    SetOriginalBehaviourValues();
    orgSteerAngle = steerAngle;

    exhausts.clear();
    for (KARVO_Exhaust* exhaust : GetComponentsInChildren<KARVO_Exhaust>(true)) {
        exhausts.emplace_back(exhaust);
    }

    // Made before PrepareDamage, which hangs its spark copies under this object and falls back to
    // the car's own transform when there is none.
    engine::GameObject* particles = engine::GameObject::Create("All Contact Particles", transform());
    particles->transform()->SetLocalPosition(Vector3::zero());
    allContactParticles = particles;

    if (!externalController) {
        brakeSound = NewAudioSource(settings != nullptr ? settings->audioMixer : nullptr, *gameObject(),
                                    "Brake Sound AudioSource", 1.0f, 10.0f, 0.0f,
                                    settings != nullptr ? settings->brakeClip : nullptr, true, true, false);
    }

    if (useDamage) {
        PrepareDamage();
    }
    CheckBehavior();

    // An externally controlled car starts with its engine running whatever the settings say. With
    // fuelInput at 0, RunEngine would aim for 0 RPM and FrameStep would clear the throttle.
    if ((settings != nullptr && settings->runEngineAtAwake) || externalController) {
        fuelInput = 1.0f;
        engineRunning = true;
    }
}

// The spawn event goes out before the car subscribes to anything, and again whenever the car is
// re-enabled. A listener that wants it once has to unsubscribe itself, as KARVO_MobileButtons
// does. Externally controlled cars do not raise it.
void KARVO_CarControllerV3::OnEnable() {
    if (!externalController) {
        OnKARVOPlayerSpawned.Raise(this);
    }
    isCarSpawned = true;
    RaceEvents::OnRaceStarted.Subscribe(this, &KARVO_CarControllerV3::OnRaceStarted);
    RaceEvents::OnActivateKarvoCamera.Subscribe(this, &KARVO_CarControllerV3::OnActivateKarvoCamera);
    KARVO_SceneManager::OnBehaviorChanged.Subscribe(this, &KARVO_CarControllerV3::CheckBehavior);
    KitStepScheduler::Add(*this);
}

// Mirrors OnEnable: a subscription added there needs its counterpart here, or a disabled car would
// go on receiving the event.
void KARVO_CarControllerV3::OnDisable() {
    RaceEvents::OnRaceStarted.Unsubscribe(this, &KARVO_CarControllerV3::OnRaceStarted);
    RaceEvents::OnActivateKarvoCamera.Unsubscribe(this, &KARVO_CarControllerV3::OnActivateKarvoCamera);
    KARVO_SceneManager::OnBehaviorChanged.Unsubscribe(this, &KARVO_CarControllerV3::CheckBehavior);
    KitStepScheduler::Remove(*this);
    // Disabling stops the gear-change routine before it could clear its flag.
    changingGear = false;
}

// Awake may already have found the exhaust among the children, so the list is searched by address
// first and a second call with the same exhaust changes nothing.
void KARVO_CarControllerV3::AddExhaust(KARVO_Exhaust& exhaust) {
    const bool listed =
        std::any_of(exhausts.begin(), exhausts.end(),
                    [&](const engine::WeakRef<KARVO_Exhaust>& ref) { return ref.get() == &exhaust; });
    if (!listed) {
        exhausts.emplace_back(&exhaust);
    }
}

void KARVO_CarControllerV3::OnDestroy() {
    OnKARVOPlayerDestroyed.Raise(this);
    // The player's camera outlives the car: it stays in the scene where it was.
    if (canControl) {
        if (KARVO_Camera* camera = GetComponentInChildren<KARVO_Camera>(true)) {
            camera->transform()->SetParent(nullptr, true);
        }
    }
}

// After cloning, the copied fields still refer to the source car's parts, and this points them at
// the clone's own. A new reference field has to be added here, or the clone would read or move
// parts of the car it was copied from.
void KARVO_CarControllerV3::RemapReferences(const engine::CloneMap& map) {
    map.Remap(FrontLeftWheelTransform);
    map.Remap(FrontRightWheelTransform);
    map.Remap(RearLeftWheelTransform);
    map.Remap(RearRightWheelTransform);
    map.Remap(FrontLeftCaliperTransform);
    map.Remap(FrontRightCaliperTransform);
    map.Remap(RearLeftCaliperTransform);
    map.Remap(RearRightCaliperTransform);
    RemapAll(map, ExtraRearWheelsTransform);
    map.Remap(FrontLeftWheelCollider);
    map.Remap(FrontRightWheelCollider);
    map.Remap(RearLeftWheelCollider);
    map.Remap(RearRightWheelCollider);
    RemapAll(map, ExtraRearWheelsCollider);
    RemapAll(map, allWheelColliders);
    map.Remap(SteeringWheel);
    map.Remap(rigid);
    map.Remap(COM);
    map.Remap(gearShiftingSound);
    map.Remap(crashSound);
    map.Remap(reversingSound);
    map.Remap(windSound);
    map.Remap(brakeSound);
    map.Remap(blowSound);
    map.Remap(NOSSound);
    RemapAll(map, exhausts);
    map.Remap(karvoInputOverrider);
    RemapAll(map, contactSparkeList);
    map.Remap(allContactParticles);
    map.Remap(velocityDirection);
    map.Remap(steeringDirection);
}

// --- operations -------------------------------------------------------------------------------------

void KARVO_CarControllerV3::GearShiftUp() {
    // Out of reverse the next gear is 0, the first forward gear, and not currentGear + 1, because
    // reverse also keeps currentGear at 0. In the top gear nothing happens.
    if (currentGear < static_cast<int>(gears.size()) - 1 && !changingGear) {
        StartGearChange(direction == -1 ? 0 : currentGear + 1);
    }
}

// From gear 0 this asks for -1, which ChangeGear takes as reverse.
void KARVO_CarControllerV3::GearShiftDown() {
    if (currentGear >= 0) {
        StartGearChange(currentGear - 1);
    }
}

// Accepts -1 for reverse up to the last index of gears; other numbers are ignored, and so is the
// gear already in place.
void KARVO_CarControllerV3::GearShiftTo(int gear) {
    if (gear >= -1 && gear < static_cast<int>(gears.size()) && gear != currentGear) {
        StartGearChange(gear);
    }
}

// The one gate in front of ChangeGear. A request that comes during a running change is dropped and
// not queued, and a disabled car starts no routine.
void KARVO_CarControllerV3::StartGearChange(int gear) {
    if (changingGear || !isActiveAndEnabled()) {
        return;
    }
    StartCoroutine(ChangeGear(gear));
}

// Listeners hear the new gear at once, while currentGear keeps the old one until gearShiftingDelay
// has passed. Going from 2 to 3, Wheels still uses the ratio of gear 2 during the wait, but the
// throttle is cut and Clutch moves towards open.
engine::Routine KARVO_CarControllerV3::ChangeGear(int gear) {
    changingGear = true;
    OnGearChangedTo.Raise(transform(), gear);
    const KARVO_Settings* settings = KARVOSettingsInstance;
    if (settings != nullptr && settings->useTelemetry) {
        engine::Debug::Log("Shifted to: " + std::to_string(gear));
    }
    if (settings != nullptr && !settings->gearShiftingClips.empty() && !externalController) {
        engine::AudioSource* blow = blowSound.get();
        if (blow != nullptr && !blow->isPlaying()) {
            blow->SetClip(RandomClip(settings->blowoutClip));
            blow->Play();
        }
    }
    co_await engine::WaitForSeconds{gearShiftingDelay};
    // Reverse is not an index of its own: -1 becomes currentGear 0 with direction -1, so reverse
    // shares the ratio and top speed of the first record. NGear forces direction to 0, which makes
    // the drive torque in Wheels zero.
    if (gear == -1) {
        currentGear = 0;
        direction = NGear ? 0 : -1;
    } else {
        currentGear = gear;
        direction = NGear ? 0 : 1;
    }
    changingGear = false;
}

void KARVO_CarControllerV3::TriggerNitro() {
    isUsingNOS = true;
    boostInput = 1.0f;
}

// Switching off raises the nitro event here, while switching on raises none. NOS raises the same
// event when the store runs empty.
void KARVO_CarControllerV3::SetNitro(bool value) {
    isUsingNOS = value;
    boostInput = value ? 1.0f : 0.0f;
    if (!value) {
        RaceEvents::PlayerCarUseNitro(false);
    }
}

void KARVO_CarControllerV3::SetOriginalSteeringValues(float value) {
    highspeedsteerAngleAtspeed_original = value;
    ReApplyBehaviourValues();
}

// Runs SetBehavior again with the mode used last, so that a changed original value is taken into
// account without changing the mode.
void KARVO_CarControllerV3::ReApplyBehaviourValues() {
    KARVO_Core::SetBehavior(*this, LastVehicleMode);
}

void KARVO_CarControllerV3::SetOriginalBehaviourValues() {
    highspeedsteerAngle_original = highspeedsteerAngle;
    highspeedsteerAngleAtspeed_original = highspeedsteerAngleAtspeed;
    steerHelperAngularVelStrength_original = steerHelperAngularVelStrength;
    steerHelperLinearVelStrength_original = steerHelperLinearVelStrength;
    tractionHelperStrength_original = tractionHelperStrength;
    antiRollFrontHorizontal_original = antiRollFrontHorizontal;
    antiRollRearHorizontal_original = antiRollRearHorizontal;
}

void KARVO_CarControllerV3::CheckBehavior() {
    KARVO_Core::SetBehavior(*this);
}

// The engine comes on one second later; a disabled car ignores the call.
void KARVO_CarControllerV3::StartEngineDelayed() {
    if (isActiveAndEnabled()) {
        StartCoroutine(StartEngineAfterDelay());
    }
}

engine::Routine KARVO_CarControllerV3::StartEngineAfterDelay() {
    co_await engine::WaitForSeconds{1.0f};
    fuelInput = 1.0f;
    engineRunning = true;
}

// Once the race has started, an automatic throttle replaces the player's pedal, but a negative
// pedal value still passes through. With throttleAutomaticValue at 1, a pedal of 0 gives 1 and a
// pedal of -0.5 stays -0.5.
float KARVO_CarControllerV3::ThrottleInput() const {
    if (isRaceStarted && isPlayerThrottleAutomatic && inputs.throttleInput >= 0.0f) {
        return throttleAutomaticValue;
    }
    return inputs.throttleInput;
}

// Gives callers a valid record even when gears is empty or currentGear lies outside it. The
// reference points into gears, so it must not be kept across a change of that vector.
const KARVO_CarControllerV3::Gear& KARVO_CarControllerV3::CurrentGearRecord() const {
    static const Gear none{};
    if (gears.empty()) {
        return none;
    }
    const int index = Mathf::Clamp(currentGear, 0, static_cast<int>(gears.size()) - 1);
    return gears[static_cast<std::size_t>(index)];
}

// Draws torque from 0 at rest to its peak at maxEngineTorqueAtRPM, then down to two thirds of the
// peak at maxEngineRPM: a peak of 300 ends at 200. The old values stored below let PhysicsStep
// notice when the tuning has changed and the curve must be drawn again.
void KARVO_CarControllerV3::CreateEngineCurve() {
    engineTorqueCurve = engine::AnimationCurve({engine::Keyframe(0.0f, 0.0f),
                                                engine::Keyframe(maxEngineTorqueAtRPM, maxEngineTorque),
                                                engine::Keyframe(maxEngineRPM, maxEngineTorque / 1.5f)});
    oldEngineTorque = maxEngineTorque;
    oldMaxTorqueAtRPM = maxEngineTorqueAtRPM;
    oldMinEngineRPM = minEngineRPM;
    oldMaxEngineRPM = maxEngineRPM;
}

// --- every frame ------------------------------------------------------------------------------------

void KARVO_CarControllerV3::FrameStep() {
    Inputs();
    KarvoInputOverrider* overrider = karvoInputOverrider.get();
    if (overrider != nullptr) {
        overrider->GetOriginalValues();
        overrider->OverrideInputs();
    }
    // Repeated after the overrider's first pass, so a throttle written there is cut as well during
    // a gear change, at the rev limit or without fuel input.
    if (fuelInput <= 0.0f || changingGear || cutGas) {
        throttleInput = 0.0f;
    }
    // driftAngle comes from the last physics step. The clamp has to follow the addition: steering
    // of 0.9 plus 0.4 * 0.5 makes 1.1 and is brought back to 1.
    if (useCounterSteering) {
        steerInput += driftAngle * counterSteeringFactor;
    }
    steerInput = Mathf::Clamp(steerInput, -1.0f, 1.0f);
    if (!externalController) {
        ReverseLogic();
    }
    // The second pass comes after the cuts, the clamp and the reverse logic, so what it writes
    // reaches the steering wheel and the physics step unaltered.
    if (overrider != nullptr) {
        overrider->OverrideInputs();
    }
    RotateSteeringWheel();

    const float frame = Time::deltaTime;
    indicatorTimer += frame;
    // Measures how long the driver has been pulling away. At full throttle it gains 1 per second,
    // so it passes the 0.25 that Clutch asks for after a quarter of a second; off the throttle it
    // falls at the same rate.
    launched = throttleInput >= 0.1f ? Mathf::Clamp01(launched + throttleInput * frame)
                                     : Mathf::Clamp01(launched - frame);
}

// An externally controlled car returns at once and keeps the input values written into its fields
// from elsewhere.
void KARVO_CarControllerV3::Inputs() {
    if (externalController) {
        return;
    }
    if (!canControl) {
        throttleInput = 0.0f;
        brakeInput = 0.0f;
        handbrakeInput = 0.0f;
        boostInput = 0.0f;
        return;
    }
    const bool automatic = automaticGear && !semiAutomaticGear;
    const bool gasCut = changingGear || cutGas;
    // With an automatic gearbox the pedals swap roles unless direction is 1: in reverse the brake
    // pedal drives the car backwards and the throttle pedal brakes it. Manual and semi-automatic
    // cars keep each pedal's role.
    if (automatic) {
        if (gasCut) {
            throttleInput = 0.0f;
        } else {
            throttleInput = direction == 1 ? ThrottleInput() : Mathf::Clamp01(inputs.brakeInput);
        }
        if (cutGas) {
            brakeInput = 0.0f;
        } else {
            brakeInput = direction == 1 ? Mathf::Clamp01(inputs.brakeInput) : Mathf::Clamp01(ThrottleInput());
        }
    } else {
        throttleInput = gasCut ? 0.0f : ThrottleInput();
        brakeInput = Mathf::Clamp01(inputs.brakeInput);
    }
    steerInput = inputs.steerInput;
    handbrakeInput = inputs.handbrakeInput;
    // Wins over the gas cut above, but FrameStep clears the throttle again while a gear change or
    // the limiter is active.
    if (permanentGas) {
        throttleInput = 1.0f;
    }
}

// Lets the automatic gearbox enter and leave reverse from the pedals alone. Velocities here are in
// metres per second, unlike speed, which is in kilometres per hour.
void KARVO_CarControllerV3::ReverseLogic() {
    const float forwardVelocity = ForwardVelocity();
    const bool automatic = automaticGear && !semiAutomaticGear;
    if (brakeInput > 0.9f && forwardVelocity < 1.0f && canGoReverseNow && automatic && !changingGear &&
        direction != -1) {
        // Needs the brake nearly fully pressed, a car that moves forward slower than 1 m/s, and
        // the permission that RunEngine keeps in canGoReverseNow.
        StartGearChange(-1);
    } else if (throttleInput < 0.1f && forwardVelocity > -1.0f && direction == -1 && !changingGear &&
               automatic) {
        // In reverse, throttleInput carries the brake pedal, so this fires when the driver lets go
        // of that pedal and the car rolls back slower than 1 m/s.
        StartGearChange(0);
    }
}

void KARVO_CarControllerV3::RotateSteeringWheel() {
    engine::Transform* wheel = SteeringWheel.get();
    if (wheel == nullptr) {
        return;
    }
    // An all-zero quaternion is no rotation and marks the rest pose as not yet taken. It is read
    // once, before the first turn; reading it each frame would add up the turns.
    if (orgSteeringWheelRot == Quaternion{0.0f, 0.0f, 0.0f, 0.0f} ||
        Quaternion::Dot(orgSteeringWheelRot, orgSteeringWheelRot) == 0.0f) {
        orgSteeringWheelRot = wheel->localRotation();
    }
    Vector3 axis = Vector3::forward();
    if (steeringWheelRotateAround == SteeringWheelRotateAround::XAxis) {
        axis = Vector3::right();
    } else if (steeringWheelRotateAround == SteeringWheelRotateAround::YAxis) {
        axis = Vector3::up();
    }
    // The turn is worked out from the rest pose and the present steering limit. A multiplier of 3,
    // half steering and a limit of 40 degrees give -60 degrees. Multiplying on the right turns the
    // wheel about its own axis.
    const float turn = -(steeringWheelAngleMultiplier * steerInput * steerAngle);
    wheel->SetLocalRotation(orgSteeringWheelRot * Quaternion::AngleAxis(turn, axis));
}

// --- every physics step -----------------------------------------------------------------------------

void KARVO_CarControllerV3::PhysicsStep() {
    fixedDeltaTime = Time::fixedDeltaTime;
    if (const engine::Rigidbody* body = rigid.get()) {
        realDriftAngle = Vector3::SignedAngle(transform()->forward(), body->velocity(), Vector3::up());
    }

    if ((autoGenerateEngineRPMCurve && oldEngineTorque != maxEngineTorque) ||
        oldMaxTorqueAtRPM != maxEngineTorqueAtRPM || oldMinEngineRPM != minEngineRPM ||
        oldMaxEngineRPM != maxEngineRPM) {
        CreateEngineCurve();
    }

    // Must come before the steps below: Clutch calls gears.front() and GearBox indexes the vector,
    // both of which need at least one record. A totalGears of 0 or less still yields one.
    if (gears.empty()) {
        engine::Debug::Log("Gear can not be 0! Recreating gears...");
        gears.assign(static_cast<std::size_t>(Mathf::Max(1, totalGears)), Gear{});
    }

    // Counted anew each step because canPower can change. RunEngine, Wheels and Clutch divide by
    // this number and raise it to at least 1, so a car without powered wheels does not divide by
    // zero.
    poweredWheels = 0;
    for (const auto& ref : allWheelColliders) {
        if (const KARVO_WheelCollider* wheel = ref.get(); wheel != nullptr && wheel->canPower) {
            ++poweredWheels;
        }
    }

    // RunEngine goes first since the others read its speed and RPM. RevLimiter has to follow
    // Clutch, because the open clutch it sets at a gear's top speed would otherwise be overwritten
    // in the same step.
    RunEngine();
    Wheels();
    if (canControl) {
        GearBox();
        Clutch();
    }
    AntiRollBars();
    CheckGrounded();
    DriftVariables();
    RevLimiter();
    NOS();
    if (useFuelConsumption) {
        Fuel();
    }
    if (useEngineHeat) {
        EngineHeat();
    }
    if (steeringHelper) {
        SteerHelper();
    }
    if (tractionHelper) {
        TractionHelper();
    }
    if (angularDragHelper) {
        AngularDragHelper();
    }
    if (ESP) {
        ESPCheck();
    }
    if (applyRelativeTorque) {
        RelativeTorque();
    }
    ApplyCenterOfMass();
    DownForce();
}

void KARVO_CarControllerV3::RunEngine() {
    const engine::Rigidbody* body = rigid.get();
    rigidbodySpeed = body != nullptr ? body->velocity().magnitude() : 0.0f;
    speed = rigidbodySpeed * 3.6f;

    if (externalController && isInHighSteeringZone) {
        steerAngle = HighSteeringZoneSteerAngleValue;
    } else {
        // The steering limit narrows with speed: from 40 degrees at rest to 10 at a speed of 100,
        // a car at 50 aims for 25. steerAngle then eases towards that aim instead of jumping.
        const float limit =
            Mathf::Lerp(orgSteerAngle, highspeedsteerAngle, Ratio(speed, highspeedsteerAngleAtspeed));
        steerAngle = Mathf::Lerp(steerAngle, limit, fixedDeltaTime * steerLerpSpeed);
    }

    float wheelSpeed = 0.0f;
    for (const auto& ref : allWheelColliders) {
        if (const KARVO_WheelCollider* wheel = ref.get(); wheel != nullptr && wheel->canPower) {
            wheelSpeed += wheel->wheelRPM2Speed;
        }
    }
    wheelSpeed = Mathf::Abs(wheelSpeed / static_cast<float>(Mathf::Max(1, poweredWheels)));

    // With an open clutch the throttle sets the RPM. Between 1000 and 7000 RPM, clutch 1 and
    // throttle 0.5 give 1000 + 0.5 * 6500 = 4250.
    const float freeRevving = Mathf::Lerp(minEngineRPM, maxEngineRPM + 500.0f, clutchInput * throttleInput);
    const float gearTopSpeed = static_cast<float>(CurrentGearRecord().maxSpeed);
    // With a closed clutch the wheels set the RPM: at 60 in a gear that tops out at 100, an engine
    // of 7000 turns at 4200. A gear without a top speed contributes nothing. The larger of the two
    // values becomes the target.
    const float wheelDriven =
        gearTopSpeed > 0.0f ? maxEngineRPM * (wheelSpeed / gearTopSpeed) * (1.0f - clutchInput) : 0.0f;
    const float target = Mathf::Max(freeRevving, wheelDriven);

    float velocity = 0.0f;
    // fuelInput scales the target, so an engine without it runs down to 0. The margin of 500 above
    // maxEngineRPM lets the RPM reach the mark at which RevLimiter cuts the gas.
    engineRPM = Mathf::SmoothDamp(engineRPM, fuelInput * target, velocity, engineInertia, Mathf::Infinity,
                                  fixedDeltaTime);
    engineRPM = Mathf::Clamp(engineRPM, 0.0f, maxEngineRPM + 500.0f);

    if (externalController) {
        canGoReverseNow = true;
    } else if (KARVOSettingsInstance != nullptr && KARVOSettingsInstance->autoReverse) {
        // Without autoReverse the permission is a latch. Braking while rolling forward faster than
        // 1 m/s clears it, and it returns once the brake is below half and the car slower than 5
        // km/h. Holding the brake down to a stop therefore does not slip into reverse; the pedal
        // has to be released first.
        canGoReverseNow = true;
    } else if (brakeInput < 0.5f && speed < 5.0f) {
        canGoReverseNow = true;
    } else if (brakeInput > 0.0f && ForwardVelocity() > 1.0f) {
        canGoReverseNow = false;
    }
}

void KARVO_CarControllerV3::Wheels() {
    const Gear& gear = CurrentGearRecord();
    // The sign comes from direction, so reverse pushes backwards and neutral gives nothing. A
    // fully open clutch also takes the torque to zero, whatever the throttle.
    const float engineTorque = throttleInput * (1.0f - clutchInput) * static_cast<float>(direction) *
                               engineTorqueCurve.Evaluate(engineRPM) * gear.maxRatio * finalRatio;
    // Divides the torque evenly before each wheel's own multiplier: 400 over two powered wheels
    // gives 200 apiece.
    const float share = 1.0f / static_cast<float>(Mathf::Max(1, poweredWheels));

    for (const auto& ref : allWheelColliders) {
        KARVO_WheelCollider* wheel = ref.get();
        if (wheel == nullptr) {
            continue;
        }
        if (wheel->canPower) {
            wheel->ApplyMotorTorque(engineTorque * share * wheel->powerMultiplier);
        }
        if (wheel->canSteer) {
            wheel->ApplySteering(steerInput * wheel->steeringMultiplier, steerAngle);
        }
        if (handbrakeInput <= 0.5f && !ESPAct) {
            if (wheel->canBrake) {
                wheel->ApplyBrakeTorque(brakeTorque * brakeInput * wheel->brakingMultiplier);
            }
        } else if (handbrakeInput > 0.5f && wheel->canHandbrake) {
            wheel->ApplyBrakeTorque(brakeTorque * handbrakeInput * wheel->handbrakeMultiplier);
        }
        // A wheel with no role has its collider cleared, so torque or steering from a time when it
        // had one does not linger.
        if (!wheel->canPower && !wheel->canBrake && !wheel->canSteer) {
            if (engine::WheelCollider* collider = wheel->wheelCollider()) {
                collider->motorTorque = 0.0f;
                collider->brakeTorque = 0.0f;
                collider->steerAngle = 0.0f;
            }
        }
    }

    // Nitro scales the engine torque, so without throttle or with an open clutch it adds no push.
    // The parts 0.3, 0.3, 0.2 and 0.2 sum to 1 and lean to the front. These four wheels are asked
    // regardless of canPower, and extra wheels get none.
    if (boostInput > 0.0f) {
        const auto boost = [&](const engine::WeakRef<KARVO_WheelCollider>& ref, float part) {
            if (KARVO_WheelCollider* wheel = ref.get()) {
                wheel->ApplyMotorTorque(nosMultiplierBasedOnClass * boostInput * engineTorque *
                                        wheel->powerMultiplier * 0.5f * part);
            }
        };
        boost(FrontRightWheelCollider, 0.3f);
        boost(FrontLeftWheelCollider, 0.3f);
        boost(RearLeftWheelCollider, 0.2f);
        boost(RearRightWheelCollider, 0.2f);
    }
}

void KARVO_CarControllerV3::GearBox() {
    if (!automaticGear) {
        return;
    }
    const int gearCount = static_cast<int>(gears.size());
    const Gear& gear = CurrentGearRecord();
    // Both the road speed and the RPM must have reached their marks, so wheelspin at low speed
    // does not shift up. A fully automatic box also holds its gear during a drift.
    if (currentGear < gearCount - 1 && !changingGear &&
        speed >= static_cast<float>(gear.targetSpeedForNextGear) && engineRPM >= gearShiftUpRPM) {
        if (!semiAutomaticGear) {
            if (!driftingNow) {
                GearShiftUp();
            }
        } else if (direction != -1) {
            GearShiftUp();
        }
    }

    // Gear 0 has no gear below it for this method to choose, and a shift just begun above must
    // finish before a new one is judged.
    if (currentGear < 1 || changingGear) {
        return;
    }
    // currentGear is at least 1 here, so the index cannot go below 0; Min covers a gears vector
    // that has become shorter than currentGear.
    const Gear& below = gears[static_cast<std::size_t>(Mathf::Min(currentGear, gearCount) - 1)];
    // While drifting with engine braking, the box goes down only from gear 2 or higher, so a drift
    // does not end in gear 0.
    if (engineBrakeWhileDrifting && driftingNow) {
        if (currentGear >= 2 && engineRPM < gearShiftUpRPM + 500.0f &&
            speed < static_cast<float>(gear.targetSpeedForNextGear)) {
            GearShiftDown();
        }
    } else if (speed < static_cast<float>(below.targetSpeedForNextGear) * 0.75f && direction != -1) {
        GearShiftDown();
    } else if ((brakeInput > 0.1f || ThrottleInput() < 0.1f) && engineRPM < 6500.0f && direction != -1) {
        GearShiftDown();
    }
}

// Works out clutchInput, where 0 is closed and 1 fully open, for RunEngine and Wheels to use in
// the next step.
void KARVO_CarControllerV3::Clutch() {
    if (engineRunning && engineRPM < minEngineRPM) {
        // Rises as the engine falls below its idle speed: 0 at minEngineRPM, 0.5 at half of it and
        // 1 at standstill.
        idleInput = Mathf::Lerp(1.0f, 0.0f, engineRPM / minEngineRPM);
    } else {
        idleInput = 0.0f;
    }

    float wheelTurnRate = 0.0f;
    for (const auto& ref : allWheelColliders) {
        const KARVO_WheelCollider* wheel = ref.get();
        if (wheel != nullptr && wheel->canPower) {
            if (const engine::WheelCollider* collider = wheel->wheelCollider()) {
                wheelTurnRate += collider->rpm();
            }
        }
    }

    if (currentGear == 0) {
        if (launched >= 0.25f) {
            const float perWheel = wheelTurnRate / static_cast<float>(Mathf::Max(1, poweredWheels));
            const float launchTarget = static_cast<float>(gears.front().targetSpeedForNextGear);
            // More throttle closes the clutch further. With a clutchInertia of 0.25 and wheels at
            // rest, full throttle aims at 0.25 and half throttle at 0.625; as the wheels turn
            // faster, the aim at full throttle sinks to 0.
            const float target =
                Mathf::Lerp(1.0f, Mathf::Lerp(clutchInertia, 0.0f, Ratio(perWheel, launchTarget)),
                            Mathf::Abs(throttleInput));
            clutchInput = Mathf::Lerp(clutchInput, target, fixedDeltaTime * 5.0f);
        } else if (speed > 0.0f) {
            // Rolling in gear 0 without a launch, the clutch closes with speed: the aim is 0.25 at
            // a speed of 4. Below 1 the aim exceeds 1, which the final clamp cuts off.
            clutchInput = Mathf::Lerp(clutchInput, 1.0f / speed, fixedDeltaTime * 10.0f);
        } else {
            // At a standstill the clutch aims at 1 / 0: fully open.
            clutchInput = 1.0f;
        }
    } else {
        clutchInput = Mathf::Lerp(clutchInput, changingGear ? 1.0f : 0.0f, fixedDeltaTime * clutchLerpSpeed);
    }

    // These cases bypass the easing and part engine and wheels at once.
    if (cutGas || handbrakeInput >= 0.1f || NGear) {
        clutchInput = 1.0f;
    }
    clutchInput = Mathf::Clamp01(clutchInput);
}

// Cuts the gas at maxEngineRPM and gives it back only below 95 percent of it, so at 7000 the
// throttle returns under 6650. The gap makes the RPM bounce instead of flickering at a single
// value.
void KARVO_CarControllerV3::RevLimiter() {
    if (!cutGas && useRevLimiter && engineRPM >= maxEngineRPM) {
        cutGas = true;
        engineInertia = driftingNow ? engine::Random::Range(0.095f, 0.1f) : engineInertiaOriginal;
    }
    if (cutGas && engineRPM < maxEngineRPM * 0.95f) {
        cutGas = false;
        engineInertia = engineInertiaOriginal;
    }
    // Opening the clutch at the gear's top speed takes the engine torque off the wheels, which
    // keeps the engine from driving the car beyond it.
    if (speed >= static_cast<float>(CurrentGearRecord().maxSpeed)) {
        clutchInput = 1.0f;
    }
}

// The order front left, front right, rear left, rear right is what the index pairs in AntiRollBars
// rely on. Any other index yields the rear right wheel.
KARVO_WheelCollider* KARVO_CarControllerV3::NamedWheel(int index) const {
    switch (index) {
    case 0:
        return FrontLeftWheelCollider.get();
    case 1:
        return FrontRightWheelCollider.get();
    case 2:
        return RearLeftWheelCollider.get();
    default:
        return RearRightWheelCollider.get();
    }
}

void KARVO_CarControllerV3::AntiRollBars() {
    engine::Rigidbody* body = rigid.get();
    if (body == nullptr) {
        return;
    }
    // Travel is 1 for a fully extended spring and near 0 for a compressed one. A wheel off the
    // ground, or one without a collider, counts as fully extended.
    float travel[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool grounded[4] = {false, false, false, false};
    engine::WheelCollider* colliders[4] = {};
    for (int i = 0; i < 4; ++i) {
        const KARVO_WheelCollider* wheel = NamedWheel(i);
        colliders[i] = wheel != nullptr ? wheel->wheelCollider() : nullptr;
        if (colliders[i] == nullptr) {
            continue;
        }
        engine::WheelHit hit;
        grounded[i] = colliders[i]->GetGroundHit(hit);
        if (grounded[i]) {
            // Measures how far the contact point lies below the wheel's rest position, less the
            // radius, as a share of the suspension distance: 0.05 of 0.2 gives 0.25.
            const float distance = colliders[i]->suspensionDistance;
            const float below =
                -colliders[i]->transform()->InverseTransformPoint(hit.point).y - colliders[i]->radius;
            // A wheel without travel sits at its end stop whenever it touches the ground.
            travel[i] = distance > 0.0f ? below / distance : 0.0f;
        }
    }
    const auto push = [&](int i, float force) {
        if (grounded[i]) {
            const engine::Transform* at = colliders[i]->transform();
            body->AddForceAtPosition(at->up() * force, at->position());
        }
    };
    // Lifts the compressed side and presses down the other. With travel 0.25 left, 0.75 right and
    // a stiffness of 5000, the difference is -2500: the left wheel gets 2500 upwards and the right
    // one 2500 downwards. A wheel in the air receives no force.
    const float front = (travel[0] - travel[1]) * antiRollFrontHorizontal;
    push(0, -front);
    push(1, front);
    const float rear = (travel[2] - travel[3]) * antiRollRearHorizontal;
    push(2, -rear);
    push(3, rear);
    // The same balance from front to rear on each side, which works against pitching under braking
    // and throttle.
    const float left = (travel[0] - travel[2]) * antiRollVertical;
    push(0, -left);
    push(2, left);
    const float right = (travel[1] - travel[3]) * antiRollVertical;
    push(1, -right);
    push(3, right);
}

// One wheel in the air or without a collider is enough to make the car count as not grounded.
void KARVO_CarControllerV3::CheckGrounded() {
    bool all = true;
    for (const auto& ref : allWheelColliders) {
        const KARVO_WheelCollider* wheel = ref.get();
        const engine::WheelCollider* collider = wheel != nullptr ? wheel->wheelCollider() : nullptr;
        if (collider == nullptr || !collider->isGrounded()) {
            all = false;
        }
    }
    isGrounded = all;
}

// Judges the drift by the rear right wheel alone. A slip of 0.4 counts as drifting and gives a
// driftAngle of 0.3, which is held at 0 up to 10 km/h so that slow manoeuvres trigger no
// counter-steering.
void KARVO_CarControllerV3::DriftVariables() {
    const KARVO_WheelCollider* rearRight = RearRightWheelCollider.get();
    const float slip = rearRight != nullptr ? rearRight->wheelHit.sidewaysSlip : 0.0f;
    driftingNow = Mathf::Abs(slip) > 0.25f;
    driftAngle = speed > 10.0f ? slip * 0.75f : 0.0f;
}

void KARVO_CarControllerV3::NOS() {
    if (KitStepScheduler::MainMenuStep() || externalController || !useNOS) {
        return;
    }
    const KARVO_Settings* settings = KARVOSettingsInstance;
    const auto mixer = settings != nullptr ? settings->audioMixer : nullptr;
    // The sources are made on first use, so cars that return above do not carry them, and made
    // again if they have been destroyed.
    if (!NOSSound) {
        NOSSound = NewAudioSource(mixer, *gameObject(), "NOS Sound AudioSource", 5.0f, 10.0f, 1.0f,
                                  settings != nullptr ? settings->NOSClip : nullptr, true, false, false);
    }
    if (!blowSound) {
        blowSound =
            NewAudioSource(mixer, *gameObject(), "NOS Blow", 1.0f, 10.0f, 1.0f, nullptr, false, false, false);
    }
    engine::AudioSource* nosSound = NOSSound.get();

    if (isUsingNOS) {
        NoSRegenerateTime = 0.0f;
        // A consumption that is not a positive number (a nitro stat of zero or below) empties the
        // store at once instead of filling it or leaving it at minus infinity.
        if (std::isfinite(NoSConsumption) && NoSConsumption > 0.0f) {
            NoS -= NoSConsumption * fixedDeltaTime;
        } else {
            NoS = 0.0f;
        }
        if (nosSound != nullptr && !nosSound->isPlaying()) {
            nosSound->Play();
        }
        // Ends the boost by itself when the store is empty, even if the player still holds the
        // button.
        if (NoS <= 0.0f) {
            NoS = 0.0f;
            boostInput = 0.0f;
            isUsingNOS = false;
            RaceEvents::PlayerCarUseNitro(false);
        }
        return;
    }
    // The store refills at 20 per second, a quarter of it in 1.25 seconds, once NoSRegenerateTime
    // has passed the delay. That timer runs only after the race start and restarts from 0 with
    // each use.
    if (NoS < 100.0f && NoSRegenerateTime > NoSRegenerateStartDelay) {
        NoS += fixedDeltaTime * 20.0f;
    }
    if (isRaceStarted) {
        NoSRegenerateTime += fixedDeltaTime;
    }
    // A nitro sound that is still playing marks the first step after the boost ended, so the
    // blow-off plays once and not in every step.
    if (nosSound != nullptr && nosSound->isPlaying()) {
        nosSound->Stop();
        if (engine::AudioSource* blow = blowSound.get(); blow != nullptr && settings != nullptr) {
            blow->SetClip(RandomClip(settings->blowoutClip));
            blow->Play();
        }
    }
}

// Consumption follows RPM and not throttle: at 5000 RPM the tank loses half of fuelConsumptionRate
// per second, and it stops at 0.
void KARVO_CarControllerV3::Fuel() {
    fuelTank = Mathf::Clamp(fuelTank - (engineRPM / 10000.0f) * fuelConsumptionRate * fixedDeltaTime, 0.0f,
                            fuelTankCapacity);
}

void KARVO_CarControllerV3::EngineHeat() {
    engineHeat += (engineRPM / 10000.0f) * engineHeatRate * fixedDeltaTime;
    // Two cooling rates add up: a tenth of engineCoolRate works all the time, and the full rate
    // joins in above the water threshold. The result stays between 15 and 120.
    if (engineHeat > engineCoolingWaterThreshold) {
        engineHeat -= engineCoolRate * fixedDeltaTime;
    }
    engineHeat -= (engineCoolRate / 10.0f) * fixedDeltaTime;
    engineHeat = Mathf::Clamp(engineHeat, 15.0f, 120.0f);
}

// Speed along the car's own nose in metres per second, negative when it rolls backwards and 0
// without a rigidbody.
float KARVO_CarControllerV3::ForwardVelocity() const {
    const engine::Rigidbody* body = rigid.get();
    return body != nullptr ? transform()->InverseTransformDirection(body->velocity()).z : 0.0f;
}

void KARVO_CarControllerV3::SteerHelper() {
    engine::Rigidbody* body = rigid.get();
    if (body == nullptr) {
        return;
    }
    // The first call only makes the two marker objects and returns; the helper starts working in
    // the next step. Destroyed markers are made again in the same way.
    if (!markersMade || !velocityDirection || !steeringDirection) {
        const auto marker = [this](const char* markerName, Vector3 position) {
            engine::GameObject* made = engine::GameObject::Create(markerName, transform());
            made->transform()->SetLocalPosition(position);
            made->transform()->SetLocalRotation(Quaternion::identity());
            made->transform()->SetLocalScale({0.1f, 0.1f, 3.0f});
            return engine::WeakRef<engine::Transform>(made->transform());
        };
        steeringDirection = marker("Steering Direction", {1.0f, 2.0f, 0.0f});
        velocityDirection = marker("Velocity Direction", {-1.0f, 2.0f, 0.0f});
        markersMade = true;
        return;
    }
    // A zero contact normal is taken as a wheel without ground contact, and a single one is enough
    // to leave the car's motion alone for this step.
    for (const auto& ref : allWheelColliders) {
        const KARVO_WheelCollider* wheel = ref.get();
        if (wheel != nullptr && wheel->wheelHit.normal == Vector3::zero()) {
            return;
        }
    }

    const float forwardVelocity = ForwardVelocity();
    const float yawRate = body->angularVelocity().y;
    // Turns radians per second into degrees. The clamped forward velocity fades the value out near
    // standstill and flips its sign in reverse.
    velocityAngle = yawRate * Mathf::Clamp(forwardVelocity, -1.0f, 1.0f) * 57.29578f;

    engine::Transform* velocityMarker = velocityDirection.get();
    engine::Transform* steeringMarker = steeringDirection.get();
    const Quaternion velocityTarget =
        Quaternion::AngleAxis(Mathf::Clamp(velocityAngle / 3.0f, -45.0f, 45.0f), Vector3::up());
    velocityMarker->SetLocalRotation(
        Quaternion::Lerp(velocityMarker->localRotation(), velocityTarget, fixedDeltaTime * 20.0f));
    const KARVO_WheelCollider* frontLeft = FrontLeftWheelCollider.get();
    const engine::WheelCollider* frontLeftCollider =
        frontLeft != nullptr ? frontLeft->wheelCollider() : nullptr;
    const float steered = frontLeftCollider != nullptr ? frontLeftCollider->steerAngle : 0.0f;
    steeringMarker->SetLocalRotation(Quaternion::AngleAxis(steered, Vector3::up()));

    const Quaternion velocityRotation = velocityMarker->localRotation();
    const Quaternion steeringRotation = steeringMarker->localRotation();
    // Compares where the car is turning with where the front wheels point; the sign decides to
    // which side the correction goes.
    const float sign = velocityRotation.y < steeringRotation.y ? 1.0f : -1.0f;
    const float between = Quaternion::Angle(velocityRotation, steeringRotation);
    // An angle of 20 degrees at 10 m/s or more with a strength of 0.5 adds 0.1 radians per second
    // in one step, independent of the car's mass. In reverse the correction changes sides.
    const float yaw = steerHelperAngularVelStrength * sign * between *
                      Mathf::Clamp(forwardVelocity, -10.0f, 10.0f) / 1000.0f;
    body->AddRelativeTorque(Vector3::up() * yaw, engine::ForceMode::VelocityChange);

    const float heading = transform()->eulerAngles().y;
    // Headings wrap, so passing from 359 to 1 reads as a jump of 358 and is skipped, as is a large
    // turn made while the helper was paused. Otherwise the velocity follows the nose: 2 degrees at
    // a strength of 0.5 turn it by 0.5.
    if (Mathf::Abs(oldRotation - heading) < 10.0f) {
        const float turn = (heading - oldRotation) * steerHelperLinearVelStrength * 0.5f;
        body->SetVelocity(Quaternion::AngleAxis(turn, Vector3::up()) * body->velocity());
    }
    oldRotation = heading;
}

void KARVO_CarControllerV3::TractionHelper() {
    const engine::Rigidbody* body = rigid.get();
    if (body == nullptr) {
        return;
    }
    const Vector3 up = transform()->up();
    // Removes the part of the velocity along the car's up axis, so bumps and slopes do not count
    // as sliding.
    const Vector3 flat = Vector3::ProjectOnPlane(body->velocity(), up).normalized();
    angle = -Mathf::Asin(Vector3::Dot(Vector3::Cross(transform()->forward(), flat), up));
    angularVelo = body->angularVelocity().y;
    for (KARVO_WheelCollider* wheel : {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get()}) {
        const engine::WheelCollider* collider = wheel != nullptr ? wheel->wheelCollider() : nullptr;
        if (collider == nullptr) {
            continue;
        }
        // Front grip drops only while the slide angle and the steering have opposite signs. A
        // strength of 0.1 at a yaw rate of 2 leaves 0.8 of the sideways stiffness; the clamp keeps
        // it from going below 0.
        wheel->tractionHelpedSidewaysStiffness =
            angle * collider->steerAngle >= 0.0f
                ? 1.0f
                : 1.0f - Mathf::Clamp01(tractionHelperStrength * Mathf::Abs(angularVelo));
    }
}

// Replaces the body's angular drag in each step, so a value set elsewhere does not last. With a
// strength of 1, a speed of 200 gives a drag of 2; the upper end is 10.
void KARVO_CarControllerV3::AngularDragHelper() {
    if (engine::Rigidbody* body = rigid.get()) {
        body->angularDrag = Mathf::Lerp(0.0f, 10.0f, speed * angularDragHelperStrength / 1000.0f);
    }
}

void KARVO_CarControllerV3::ESPCheck() {
    const auto slipOf = [](const engine::WeakRef<KARVO_WheelCollider>& ref) {
        const KARVO_WheelCollider* wheel = ref.get();
        return wheel != nullptr ? wheel->wheelHit.sidewaysSlip : 0.0f;
    };
    // The slips keep their signs, so two wheels of an axle that slide in opposite directions
    // cancel out. Wheels has already run, so it sees the new ESPAct in the next step.
    frontSlip = slipOf(FrontLeftWheelCollider) + slipOf(FrontRightWheelCollider);
    rearSlip = slipOf(RearLeftWheelCollider) + slipOf(RearRightWheelCollider);
    underSteering = Mathf::Abs(frontSlip) >= ESPThreshold;
    overSteering = Mathf::Abs(rearSlip) >= ESPThreshold;
    ESPAct = underSteering || overSteering;
}

void KARVO_CarControllerV3::RelativeTorque() {
    engine::Rigidbody* body = rigid.get();
    const KARVO_WheelCollider* rearLeft = RearLeftWheelCollider.get();
    if (body == nullptr || rearLeft == nullptr || !rearLeft->isGrounded) {
        return;
    }
    // Helps the car to turn in under throttle, and less so at speed: the factor is 1.5 at rest, 1
    // at 50 and 0.5 from 100 upwards. direction flips the turn in reverse and removes it in
    // neutral.
    const float yaw =
        steerInput * throttleInput * static_cast<float>(direction) * Mathf::Lerp(1.5f, 0.5f, speed / 100.0f);
    body->AddRelativeTorque(Vector3::up() * yaw, engine::ForceMode::Acceleration);
}

// Repeated in each step so that a moved marker takes effect. The marker's world position is
// converted because the centre of mass is given in the car's own space.
void KARVO_CarControllerV3::ApplyCenterOfMass() {
    engine::Rigidbody* body = rigid.get();
    const engine::Transform* marker = COM.get();
    if (body != nullptr && marker != nullptr) {
        body->SetCenterOfMass(transform()->InverseTransformPoint(marker->position()));
    }
}

// Presses along the car's own down axis and not the world's, in proportion to speed: a downForce
// of 25 at 100 km/h gives 2500.
void KARVO_CarControllerV3::DownForce() {
    if (engine::Rigidbody* body = rigid.get()) {
        body->AddRelativeForce(Vector3::down() * (speed * downForce));
    }
}

// Makes maximumContactSparkle copies ahead of time, so a contact can reuse one instead of creating
// it. Without a particle prefab or with a count of 0 or less, the list gets no new entries.
void KARVO_CarControllerV3::PrepareDamage() {
    const KARVO_Settings* settings = KARVOSettingsInstance;
    const engine::GameObject* sparkle = settings != nullptr ? settings->contactParticles.get() : nullptr;
    engine::Transform* folder = allContactParticles ? allContactParticles->transform() : transform();
    if (sparkle == nullptr || maximumContactSparkle <= 0) {
        return;
    }
    for (int i = 0; i < maximumContactSparkle; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(*sparkle, folder);
        copy->transform()->SetPosition(transform()->position());
        // No spark shows until a contact asks for one.
        copy->SetActive(false);
        contactSparkeList.emplace_back(copy);
    }
}
