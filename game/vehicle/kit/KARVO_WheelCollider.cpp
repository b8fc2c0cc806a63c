/*
 * Runs one wheel of a car on top of the engine's wheel collider. Each physics step reads the
 * ground contact first, then derives friction, smoothed slip, skid marks, sound, smoke and
 * stability braking from it; each frame poses the visible model from the collider. The
 * controller's motor, brake and steering requests are filtered here before they reach the
 * collider. The contact, the ground index and the smoothed slip are shared by these steps, so
 * their order matters. Events swap the tyre curves and move the pre-race effects along.
 */
#include "game/vehicle/kit/KARVO_WheelCollider.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/vehicle/components/CarParticleSystem.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/kit/KARVO_GetBounds.h"
#include "game/vehicle/kit/KARVO_SceneManager.h"
#include "game/vehicle/kit/KARVO_SkidmarksManager.h"
#include "game/vehicle/kit/KitStepScheduler.h"

using engine::Mathf;
using engine::Vector3;

namespace {

using RaceEvents = Zentavo::InGameSystem::Events::EventManager;

// The Ackermann split of a 2.55 m wheelbase turning about a 6 m radius on a 1.5 m track: the
// inner wheel turns further than the outer one.
constexpr float Wheelbase = 2.55f;
// Half the track is added to the turn radius for the outer wheel, 6 + 0.75 = 6.75, and taken off
// for the inner one, 6 - 0.75 = 5.25.
constexpr float OuterWheelAngle = 20.695452f; // atan(2.55 / 6.75) in degrees
constexpr float InnerWheelAngle = 25.906507f; // atan(2.55 / 5.25) in degrees

} // namespace

// A null result is not remembered: the lookup is repeated on each call until a table is found, and
// callers must cope with null.
KARVO_GroundMaterials* KARVO_WheelCollider::KARVOGroundMaterials() {
    if (KARVOGroundMaterialsInstance == nullptr) {
        KARVOGroundMaterialsInstance = KARVO_GroundMaterials::Instance();
    }
    return KARVOGroundMaterialsInstance;
}

// --- life cycle -----------------------------------------------------------------------------------

void KARVO_WheelCollider::Awake() {
    Settings();
    _wheelCollider = GetComponent<engine::WheelCollider>();
    _isRaceScene = IsRaceScene();
}

void KARVO_WheelCollider::Start() {
    KARVO_CarControllerV3* controller = GetComponentInParent<KARVO_CarControllerV3>();
    carController = controller;
    // The controller's body comes first; the search among the parents serves a wheel without a
    // controller, or one whose controller has no body set at this point.
    rigid = controller != nullptr && controller->rigid ? controller->rigid.get()
                                                       : GetComponentInParent<engine::Rigidbody>();
    _wheelCollider = GetComponent<engine::WheelCollider>();
    // This is a copy made at start, so wheels the controller adds to its list later are not seen
    // by isSkidding.
    allWheelColliders = controller != nullptr ? controller->allWheelColliders
                                              : std::vector<engine::WeakRef<KARVO_WheelCollider>>{};
    KARVOGroundMaterials();
    CheckBehavior();

    if (!skidmarksManager) {
        skidmarksManager = KARVO_SkidmarksManager::FindOrCreate();
    }
    const KARVO_Settings* settings = KARVOSettingsInstance;
    engine::WheelCollider* collider = wheelCollider();
    if (settings != nullptr && settings->useFixedWheelColliders && collider != nullptr && rigid) {
        // The wheel's mass follows the car's: a 1500 kg body gives a wheel of 100 kg.
        collider->mass = rigid->mass / 15.0f;
    }
    const bool external = controller != nullptr && controller->externalController;
    // Externally controlled cars and cars in the main menu get neither sound nor ground smoke.
    // Audio and GroundSmoke therefore treat a missing source and an empty smoke list as normal.
    if (!external && !IsMainMenuScene() && !audioSource) {
        audioSource =
            NewAudioSource(settings != nullptr ? settings->audioMixer : nullptr, *gameObject(),
                           "Skid Sound AudioSource", 5.0f, 50.0f, 0.0f, audioClip, true, false, false);
    }
    if (!external && !IsMainMenuScene()) {
        CreateGroundSmoke();
    }
    CreatePivot();
    // The trail's rates are noted before anything here changes them: FollowDriftWithTrail lowers
    // the distance rate and needs the noted value as its target and upper limit.
    if (const Zentavo::InGameSystem::CarParticleSystem* trail = wheelTrailParticle.get()) {
        _defaultRateOverTime = trail->rateOverTime;
        _defaultRateOverDistance = trail->rateOverDistance;
    }

    // This needs carController, set above, because IsFront and IsRear read it. Flags are only
    // switched on, so one already set on the wheel stays set: a rear wheel with canSteer on keeps
    // it.
    if (controller != nullptr && controller->overrideWheels) {
        if (IsFront()) {
            canBrake = true;
            canSteer = true;
            brakingMultiplier = 1.0f;
        } else if (IsRear()) {
            canBrake = true;
            canHandbrake = true;
            brakingMultiplier = 0.5f;
        }
    }
}

// The pivot goes under the model's old parent and the model goes below the pivot. From then on
// WheelAlign poses the pivot in place of the model. An existing pivot ends the call, so the model
// is not nested a second time.
void KARVO_WheelCollider::CreatePivot() {
    engine::Transform* model = wheelModel.get();
    if (model == nullptr || newPivot) {
        return;
    }
    // The model spins about the middle of what is drawn, wherever its own origin lies.
    engine::GameObject* pivot =
        engine::GameObject::Create("Pivot_" + model->gameObject()->name, model->parent());
    pivot->transform()->SetPositionAndRotation(KARVO_GetBounds::GetBoundsCenter(*model),
                                               transform()->rotation());
    model->SetParent(pivot->transform(), true);
    newPivot = pivot->transform();
}

void KARVO_WheelCollider::OnEnable() {
    // The two spellings are two separate events. OnBehaviorChanged makes the wheel read the global
    // preset again; OnBehaviourChanged brings a controller and a preset meant for that car alone.
    KARVO_SceneManager::OnBehaviorChanged.Subscribe(this, &KARVO_WheelCollider::CheckBehavior);
    KARVO_SceneManager::OnBehaviourChanged.Subscribe(this, &KARVO_WheelCollider::OnBehaviourChanged);
    RaceEvents::OnPhotoFinishAreaEnter.Subscribe(this, &KARVO_WheelCollider::OnPhotoFinishAreaEnter);
    RaceEvents::OnPhotoFinishAreaExit.Subscribe(this, &KARVO_WheelCollider::OnPhotoFinishAreaExit);
    RaceEvents::OnRaceStarted.Subscribe(this, &KARVO_WheelCollider::OnRaceStarted);
    RaceEvents::OnBurnoutBeforeRace.Subscribe(this, &KARVO_WheelCollider::OnBurnoutBeforeRace);
    KitStepScheduler::Add(*this);
}

// Mirrors OnEnable, so a subscription added there needs its counterpart here. The fades hold only
// the particle systems and not this wheel, so without the Kill they would run on after the wheel
// is disabled.
void KARVO_WheelCollider::OnDisable() {
    KARVO_SceneManager::OnBehaviorChanged.Unsubscribe(this, &KARVO_WheelCollider::CheckBehavior);
    KARVO_SceneManager::OnBehaviourChanged.Unsubscribe(this, &KARVO_WheelCollider::OnBehaviourChanged);
    RaceEvents::OnPhotoFinishAreaEnter.Unsubscribe(this, &KARVO_WheelCollider::OnPhotoFinishAreaEnter);
    RaceEvents::OnPhotoFinishAreaExit.Unsubscribe(this, &KARVO_WheelCollider::OnPhotoFinishAreaExit);
    RaceEvents::OnRaceStarted.Unsubscribe(this, &KARVO_WheelCollider::OnRaceStarted);
    RaceEvents::OnBurnoutBeforeRace.Unsubscribe(this, &KARVO_WheelCollider::OnBurnoutBeforeRace);
    for (engine::TweenHandle& fade : preRaceFades) {
        fade.Kill();
    }
    preRaceFades.clear();
    KitStepScheduler::Remove(*this);
}

// A new reference to a scene object needs a line here as well; left out, it is not touched by the
// map and a cloned wheel could go on pointing at the source car's part. The two lists are remapped
// entry by entry.
void KARVO_WheelCollider::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_wheelCollider);
    map.Remap(carController);
    map.Remap(rigid);
    for (auto& wheel : allWheelColliders) {
        map.Remap(wheel);
    }
    map.Remap(wheelModel);
    map.Remap(caliperModel);
    map.Remap(newPivot);
    map.Remap(skidmarksManager);
    map.Remap(audioSource);
    for (auto& smoke : allWheelParticles) {
        map.Remap(smoke);
    }
    map.Remap(wheelTrailParticle);
    map.Remap(preRaceTireParticle);
    map.Remap(preRaceGroundParticle);
    map.Remap(preRaceMainParticle);
}

// --- which wheel this is --------------------------------------------------------------------------

bool KARVO_WheelCollider::IsNamed(const engine::WeakRef<KARVO_WheelCollider>& named) const {
    // Compares identity, so a wheel is front or rear purely by the controller slot that points at
    // it, not by its position. A wheel in none of the four slots, or without a controller, is
    // neither.
    return named.get() == this;
}

bool KARVO_WheelCollider::IsFront() const {
    const KARVO_CarControllerV3* controller = carController.get();
    return controller != nullptr &&
           (IsNamed(controller->FrontLeftWheelCollider) || IsNamed(controller->FrontRightWheelCollider));
}

bool KARVO_WheelCollider::IsRear() const {
    const KARVO_CarControllerV3* controller = carController.get();
    return controller != nullptr &&
           (IsNamed(controller->RearLeftWheelCollider) || IsNamed(controller->RearRightWheelCollider));
}

// The side is worked out once and then kept: 0 means not yet known, 1 right, -1 left. A wheel at x
// = 0.75 in the car's space gives 1, and so does one exactly on the centre line. Moving the wheel
// across later does not change the answer.
bool KARVO_WheelCollider::IsRightSide() const {
    if (side == 0) {
        const KARVO_CarControllerV3* controller = carController.get();
        const engine::Transform* car =
            controller != nullptr ? controller->transform() : transform()->parent();
        const Vector3 local = car != nullptr ? car->InverseTransformPoint(transform()->position())
                                             : transform()->localPosition();
        side = local.x >= 0.0f ? 1 : -1;
    }
    return side > 0;
}

// --- what the controller asks of a wheel ------------------------------------------------------------

void KARVO_WheelCollider::ApplyMotorTorque(float torque) {
    KARVO_CarControllerV3* controller = carController.get();
    engine::WheelCollider* collider = wheelCollider();
    if (controller == nullptr || collider == nullptr) {
        return;
    }
    // With a drive of 1000, slip 0.5 above the ground's limit and strength 0.5, the cut is 250 and
    // 750 remains. Slip 1.2 at strength 1 would cut 1200, and the sign test below turns the
    // resulting -200 into 0.
    if (controller->TCS) {
        const float drive = torque;
        // Below 100 rpm in either direction the drive passes uncut, so a wheel that is only
        // starting to turn is not held back.
        if (Mathf::Abs(collider->rpm()) >= 100.0f) {
            const float slip = wheelHit.forwardSlip;
            if (slip > GroundRow().slip) {
                controller->TCSAct = true;
                torque -= Mathf::Clamp(slip * torque * controller->TCSStrength, 0.0f, Mathf::Infinity);
            } else {
                controller->TCSAct = false;
                // For forward drive the upper limit of 0 means small positive slip changes
                // nothing, while negative slip still trims: slip -0.3 on 1000 at strength 0.5 adds
                // -150 and leaves 850.
                torque +=
                    Mathf::Clamp(slip * torque * controller->TCSStrength, Mathf::NegativeInfinity, 0.0f);
            }
        } else {
            controller->TCSAct = false;
        }
        // Traction control only ever takes drive away: a cut larger than the drive would turn it
        // round, and the wheel spinning backwards would feed the cut until the torque runs away.
        if (drive * torque < 0.0f) {
            torque = 0.0f;
        }
    }
    // Comes after traction control so that it has the last word: above the car's top speed, or
    // with the engine off, no drive reaches the collider whatever was asked.
    if (OverTorque()) {
        torque = 0.0f;
    }
    // Leftovers of 1 or less in size become exactly 0, so a request of 0.8 does not keep the wheel
    // faintly driven.
    if (Mathf::Abs(torque) <= 1.0f) {
        torque = 0.0f;
    }
    collider->motorTorque = torque;
}

void KARVO_WheelCollider::ApplyBrakeTorque(float torque) {
    KARVO_CarControllerV3* controller = carController.get();
    engine::WheelCollider* collider = wheelCollider();
    if (controller == nullptr || collider == nullptr) {
        return;
    }
    // Clamp01 makes a torque of 1 or more count as full, so for real braking the test is slip
    // against the threshold: slip 0.4 with threshold 0.35 drops the brake to 0 for this call. A
    // handbrake pulled beyond 0.1 skips the test, which lets the wheels lock.
    if (controller->ABS && controller->handbrakeInput <= 0.1f) {
        if (Mathf::Abs(wheelHit.forwardSlip) * Mathf::Clamp01(torque) >= controller->ABSThreshold) {
            torque = 0.0f;
            controller->ABSAct = true;
        } else {
            controller->ABSAct = false;
        }
    }
    if (Mathf::Abs(torque) <= 1.0f) {
        torque = 0.0f;
    }
    collider->brakeTorque = torque;
}

// Only the sign of steer picks the inner wheel; its size scales the result. Steering fully right
// with angle 40 turns the right wheel by 25.906507 * 40 * PI / 180 * 2.55, about 46.1 degrees, and
// the left one by about 36.8. At steer 0 both stand straight.
void KARVO_WheelCollider::ApplySteering(float steer, float angle) {
    engine::WheelCollider* collider = wheelCollider();
    if (collider == nullptr) {
        return;
    }
    float ackermann = 0.0f;
    if (steer > 0.0f) {
        ackermann = IsRightSide() ? InnerWheelAngle : OuterWheelAngle;
    } else if (steer < 0.0f) {
        ackermann = IsRightSide() ? OuterWheelAngle : InnerWheelAngle;
    }
    collider->steerAngle = steer * ackermann * angle * (Mathf::PI / 180.0f) * Wheelbase;
}

// Answers for the whole car: one wheel with enough smoothed slip is sufficient. The limit is that
// of the ground under this wheel. Being const, the method reads the remembered table without
// looking it up, and uses the default row's limit when there is none.
bool KARVO_WheelCollider::isSkidding() const {
    const KARVO_GroundMaterials* table = KARVOGroundMaterialsInstance;
    const float limit = table != nullptr ? table->Row(groundIndex).slip
                                         : KARVO_GroundMaterials::GroundMaterialFrictions{}.slip;
    for (const auto& ref : allWheelColliders) {
        const KARVO_WheelCollider* wheel = ref.get();
        if (wheel != nullptr && wheel->totalSlip > limit) {
            return true;
        }
    }
    return false;
}

// A wheel without a controller counts as over the limit too, so the answer errs towards no drive.
bool KARVO_WheelCollider::OverTorque() const {
    const KARVO_CarControllerV3* controller = carController.get();
    return controller == nullptr || controller->speed > controller->maxspeed || !controller->engineRunning;
}

// --- behaviour presets ------------------------------------------------------------------------------

void KARVO_WheelCollider::CheckBehavior() {
    engine::WheelCollider* collider = wheelCollider();
    if (collider == nullptr) {
        return;
    }
    // The curves are read even when no preset applies, because Frictions writes these two fields
    // back to the collider on each of its runs. Skipping the read would replace the collider's own
    // curves with whatever the fields held before.
    forwardFrictionCurve = collider->forwardFriction;
    sidewaysFrictionCurve = collider->sidewaysFriction;
    const KARVO_Settings* settings = KARVOSettingsInstance;
    if (const BehaviorType* preset = settings != nullptr ? settings->selectedBehaviorType() : nullptr) {
        SetBehaviourChanges(*preset);
        return;
    }
    collider->forwardFriction = forwardFrictionCurve;
    collider->sidewaysFriction = sidewaysFrictionCurve;
}

void KARVO_WheelCollider::OnBehaviourChanged(KARVO_CarControllerV3* controller, const BehaviorType* preset) {
    // The event reaches the wheels of other cars as well, so a wheel must drop what is not
    // addressed to its own controller.
    if (controller == nullptr || controller != carController.get() || preset == nullptr) {
        return;
    }
    SetBehaviourChanges(*preset);
}

void KARVO_WheelCollider::SetBehaviourChanges(const BehaviorType& preset) {
    engine::WheelCollider* collider = wheelCollider();
    if (collider == nullptr) {
        return;
    }
    // Read again here because OnBehaviourChanged arrives without passing through CheckBehavior.
    // The preset replaces the four points of each curve only; stiffness is kept from the collider
    // until Frictions sets it.
    forwardFrictionCurve = collider->forwardFriction;
    sidewaysFrictionCurve = collider->sidewaysFriction;
    forwardFrictionCurve.extremumSlip = preset.forwardExtremumSlip;
    forwardFrictionCurve.extremumValue = preset.forwardExtremumValue;
    forwardFrictionCurve.asymptoteSlip = preset.forwardAsymptoteSlip;
    forwardFrictionCurve.asymptoteValue = preset.forwardAsymptoteValue;
    sidewaysFrictionCurve.extremumSlip = preset.sidewaysExtremumSlip;
    sidewaysFrictionCurve.extremumValue = preset.sidewaysExtremumValue;
    sidewaysFrictionCurve.asymptoteSlip = preset.sidewaysAsymptoteSlip;
    sidewaysFrictionCurve.asymptoteValue = preset.sidewaysAsymptoteValue;
    collider->forwardFriction = forwardFrictionCurve;
    collider->sidewaysFriction = sidewaysFrictionCurve;
}

// Unscaled time keeps the turn from shrinking along with the time scale. The model itself is
// turned, below the pivot, since WheelAlign does not pose the pivot during slow motion.
void KARVO_WheelCollider::RotateWheelsForSlowMotion() {
    if (engine::Transform* model = wheelModel.get()) {
        model->Rotate(Vector3::right(), engine::Time::unscaledDeltaTime * 0.01f, engine::Space::Self);
    }
}

// --- every physics step -----------------------------------------------------------------------------

const KARVO_GroundMaterials::GroundMaterialFrictions& KARVO_WheelCollider::GroundRow() {
    // Static because the method returns a reference: a local fallback row would be gone by the
    // time the caller reads it.
    static const KARVO_GroundMaterials::GroundMaterialFrictions asphalt{};
    const KARVO_GroundMaterials* table = KARVOGroundMaterials();
    return table != nullptr ? table->Row(groundIndex) : asphalt;
}

// Row 0 also stands in while the wheel is in the air, so groundIndex can be used at any time, but
// it says something about the ground only while isGrounded is true.
int KARVO_WheelCollider::GetGroundMaterialIndex() {
    const KARVO_GroundMaterials* table = KARVOGroundMaterials();
    if (table == nullptr || !isGrounded) {
        return 0;
    }
    const engine::Collider* ground = wheelHit.collider();
    return table->RowFor(ground != nullptr ? ground->sharedMaterial.get() : nullptr);
}

void KARVO_WheelCollider::PhysicsStep() {
    engine::WheelCollider* collider = wheelCollider();
    KARVO_CarControllerV3* controller = carController.get();
    // Frictions, Audio and ESPBraking use the controller without testing it and count on this
    // check. Calling them from elsewhere needs the same check first.
    if (collider == nullptr || controller == nullptr) {
        return;
    }
    engine::WheelHit hit;
    isGrounded = collider->GetGroundHit(hit);
    // An empty contact replaces the old one in the air; otherwise slip and force from the last
    // touch would go on feeding traction control, ABS and sound. The ground index depends on both
    // lines above, so it is worked out after them.
    wheelHit = isGrounded ? hit : engine::WheelHit{};
    groundIndex = GetGroundMaterialIndex();

    // Circumference times turns per hour, in kilometres per hour, with 6.28 for two PI: radius
    // 0.34 m at 1000 rpm gives about 128. A wheel turning backwards reads 0.
    wheelRPM2Speed = Mathf::Max(0.0f, collider->radius * 6.28f * collider->rpm() * 60.0f / 1000.0f);

    if (controller->overrideWheels) {
        using WheelType = KARVO_CarControllerV3::WheelType;
        // Worked out again on each step, so a change of drive type on the controller takes effect
        // at the next one. With overrideWheels off, canPower keeps the value set on the wheel.
        switch (controller->wheelTypeChoise) {
        case WheelType::FWD:
            canPower =
                IsNamed(controller->FrontLeftWheelCollider) || IsNamed(controller->FrontRightWheelCollider);
            break;
        case WheelType::RWD:
            canPower =
                IsNamed(controller->RearLeftWheelCollider) || IsNamed(controller->RearRightWheelCollider);
            break;
        case WheelType::AWD:
        case WheelType::BIASED:
            canPower = true;
            break;
        }
    }

    // The order carries data: Frictions picks the clip and volume that Audio plays, and SkidMarks
    // updates the totalSlip that Audio and GroundSmoke compare with the ground's limit. In a main
    // menu step all four are left out.
    if (!KitStepScheduler::MainMenuStep()) {
        Frictions();
        SkidMarks();
        Audio();
        GroundSmoke();
    }
    TyreSmoke();
    ESPBraking();
}

void KARVO_WheelCollider::Frictions() {
    const KARVO_CarControllerV3* controller = carController.get();
    engine::WheelCollider* collider = wheelCollider();
    const KARVO_GroundMaterials::GroundMaterialFrictions& row = GroundRow();

    // A handbrake pulled beyond 0.75 takes a quarter of the sideways grip from the rear wheels,
    // which lets the tail swing out.
    const float sidewaysFactor = IsRear() && controller->handbrakeInput > 0.75f ? 0.75f : 1.0f;
    // Blends from the ground's own stiffness at ratio 0 to 3 at ratio 1: a ground of 1 with ratio
    // 0.25 gives 1 + 2 * 0.25 = 1.5.
    forwardFrictionCurve.stiffness =
        row.forwardStiffness + (3.0f - row.forwardStiffness) * controller->forwardFrictionRatio;
    sidewaysFrictionCurve.stiffness =
        sidewaysFactor * row.sidewaysStiffness * tractionHelpedSidewaysStiffness;
    // Drift changes only the wheel's copy of the curve, so it has to run before the copies are
    // written to the collider below.
    if (controller->applyExternalWheelFrictions) {
        Drift();
    }
    collider->forwardFriction = forwardFrictionCurve;
    collider->sidewaysFriction = sidewaysFrictionCurve;
    collider->wheelDampingRate = row.damp;
    audioClip = row.groundSound;
    audioVolume = row.volume;
}

void KARVO_WheelCollider::Drift() {
    const engine::Rigidbody* body = rigid.get();
    if (body == nullptr) {
        return;
    }
    const Vector3 local = transform()->InverseTransformDirection(body->velocity());
    // Sideways speed counts by its square, and so does forward slip, so small slides hardly
    // matter. At 2 m/s sideways with slip 0.2 this is 0.4 + 0.04 = 0.44: the peak falls to 0.56
    // and the tail to 0.53, if the upper limits allow it. At 3 m/s both land on the floor.
    const float loosening = local.x * local.x / 10.0f + wheelHit.forwardSlip * wheelHit.forwardSlip;
    // The lower rear floor leaves the rear tyres slightly less grip than the front ones in a hard
    // slide.
    const float floor = IsFront() ? 0.4f : 0.375f;
    sidewaysFrictionCurve.extremumValue = Mathf::Clamp(1.0f - loosening, floor, maxSidewaysStiffness);
    sidewaysFrictionCurve.asymptoteValue =
        Mathf::Clamp(0.75f - 0.5f * loosening, floor, minSidewaysStiffness);
}

void KARVO_WheelCollider::SkidMarks() {
    const float step = engine::Time::fixedDeltaTime;
    wheelSlipAmountForward = isGrounded ? Mathf::Abs(wheelHit.forwardSlip) : 0.0f;
    wheelSlipAmountSideways = isGrounded ? Mathf::Abs(wheelHit.sidewaysSlip) : 0.0f;
    // Smoothing keeps single bumps from triggering marks and sound. With a 0.02 s step a tenth of
    // the gap is closed each time: slips of 0.6 and 0.4 average 0.5, so totalSlip goes from 0 to
    // 0.05 and then 0.095. In the air it sinks back towards 0.
    totalSlip =
        Mathf::Lerp(totalSlip, (wheelSlipAmountForward + wheelSlipAmountSideways) / 2.0f, step * 5.0f);

    const KARVO_Settings* settings = KARVOSettingsInstance;
    // This exit must stay below the totalSlip update, which sound, smoke and isSkidding need even
    // when marks are switched off. Steered wheels leave no marks.
    if ((settings != nullptr && settings->dontUseSkidmarks) || canSteer) {
        return;
    }
    const KARVO_GroundMaterials::GroundMaterialFrictions& row = GroundRow();
    const engine::Rigidbody* body = rigid.get();
    KARVO_SkidmarksManager* marks = skidmarksManager.get();
    // Marks need ground under the wheel: a wheel in the air leaves none.
    if (isGrounded && marks != nullptr && body != nullptr && totalSlip > row.slip &&
        body->velocity().magnitude() > 1.0f) {
        // The mark is set two steps of travel ahead of the contact: 1.2 m at 30 m/s with a 0.02 s
        // step. Its intensity is only the slip beyond the ground's limit, so a mark starts out
        // faint.
        skidPoint = wheelHit.point + body->velocity() * (2.0f * step);
        lastSkidmark =
            marks->AddSkidMark(skidPoint, wheelHit.normal, totalSlip - row.slip, lastSkidmark, groundIndex);
    } else {
        // Forgetting the last segment ends the strip. Otherwise the next skid would be joined to
        // this one across the gap.
        lastSkidmark = -1;
    }
}

void KARVO_WheelCollider::Audio() {
    const KARVO_CarControllerV3* controller = carController.get();
    engine::AudioSource* source = audioSource.get();
    if (controller->externalController || source == nullptr) {
        return;
    }
    if (totalSlip <= GroundRow().slip) {
        source->SetVolume(0.0f);
        if (source->isPlaying() && source->volume() <= 0.05f) {
            source->Stop();
        }
    } else {
        // The clip follows the ground, so rolling from one surface to another in mid-skid swaps
        // the sound.
        if (source->clip() != audioClip) {
            source->SetClip(audioClip);
        }
        if (!source->isPlaying() && audioClip != nullptr && source->isLive()) {
            source->Play();
        }
        const engine::Rigidbody* body = rigid.get();
        const float carSpeed = body != nullptr ? body->velocity().magnitude() : 0.0f;
        // Slip 0.35 gives three quarters of the ground's volume. A car moving at 1 m/s or less
        // stays silent even if its wheels spin. Louder also means deeper: volume 0.5 gives pitch
        // 0.9.
        const float volume = carSpeed <= 1.0f ? 0.0f : Mathf::Lerp(0.0f, audioVolume, totalSlip + 0.4f);
        source->SetVolume(volume);
        source->SetPitch(Mathf::Lerp(1.0f, 0.8f, volume));
    }
    oldForce = wheelHit.force;
}

void KARVO_WheelCollider::ESPBraking() {
    const KARVO_CarControllerV3* controller = carController.get();
    // A handbrake pulled halfway or more is taken as a wanted slide, so stability braking stays
    // out of it.
    if (!controller->isActiveAndEnabled() || !controller->ESP || controller->handbrakeInput >= 0.5f) {
        return;
    }
    const float strength = controller->brakeTorque * controller->ESPStrength;
    const auto positive = [](float value) { return Mathf::Max(value, 0.0f); };
    // Understeer is met with the front brakes and oversteer with the rear ones, and the sign of
    // the other axle's slip picks the side. With strength 500 and rearSlip -0.4 the front left
    // wheel asks for 200 and the front right for 0. The request goes through ApplyBrakeTorque, so
    // ABS can still release it.
    if (controller->underSteering) {
        if (IsNamed(controller->FrontLeftWheelCollider)) {
            ApplyBrakeTorque(strength * positive(-controller->rearSlip));
        } else if (IsNamed(controller->FrontRightWheelCollider)) {
            ApplyBrakeTorque(strength * positive(controller->rearSlip));
        }
    }
    if (controller->overSteering) {
        if (IsNamed(controller->RearLeftWheelCollider)) {
            ApplyBrakeTorque(strength * positive(-controller->frontSlip));
        } else if (IsNamed(controller->RearRightWheelCollider)) {
            ApplyBrakeTorque(strength * positive(controller->frontSlip));
        }
    }
}

// --- every frame ------------------------------------------------------------------------------------

void KARVO_WheelCollider::FrameStep() {
    const KARVO_CarControllerV3* controller = carController.get();
    if (controller == nullptr || !controller->isActiveAndEnabled()) {
        return;
    }
    WheelAlign();
    // The clock runs just past the end of the window and then stands still, so TyreSmoke's strict
    // comparison stays false until OnRaceStarted sets the clock back to 0.
    if (_currentTimeForParticleSettings <= _particleSettingsChangingTime) {
        _currentTimeForParticleSettings += engine::Time::deltaTime;
    }
}

void KARVO_WheelCollider::WheelAlign() {
    if (_isSlowMoStarted) {
        RotateWheelsForSlowMotion();
        return;
    }
    const KARVO_CarControllerV3* controller = carController.get();
    engine::WheelCollider* collider = wheelCollider();
    engine::Transform* model = newPivot ? newPivot.get() : wheelModel.get();
    // The pivot can outlive the model, so the model is tested as well. Switching the wheel off
    // keeps the error from being logged on each frame.
    if (model == nullptr || !wheelModel) {
        engine::Debug::LogError(gameObject()->name + " wheel of the " + controller->gameObject()->name +
                                " is missing wheel model. This wheel is disabled");
        SetEnabled(false);
        return;
    }
    if (collider == nullptr) {
        return;
    }
    collider->GetWorldPose(wheelPosition, wheelRotation);
    const bool rightSide = IsRightSide();
    // The same offset moves both sides towards the middle of the car when positive: 0.05 shifts a
    // right wheel 5 cm to its left and a left wheel 5 cm to its right.
    const Vector3 inward = transform()->right() * (rightSide ? -offset : offset);
    model->SetPositionAndRotation(wheelPosition + inward, wheelRotation);

    engine::Transform* caliper = caliperModel.get();
    const float sideCamber = rightSide ? camber : -camber;
    if (caliper != nullptr) {
        caliper->SetPosition(model->position());
        // The caliper takes the steering angle and the camber but not the wheel's rotation, so it
        // turns with the steering without spinning.
        caliper->SetLocalEulerAngles(CaliperAngleForFrontWheelModels(0.0f, collider->steerAngle, sideCamber));
    }
    // During a drift the visible yaw comes from the drift angle in place of the collider's
    // steering: angle 20 with multiplier 0.5 shows 10 degrees. The collider is not touched, so
    // handling stays the same.
    if (canSteer && controller->driftAngle != 0.0f) {
        const Vector3 angles = model->localEulerAngles();
        const float yaw = controller->driftAngle * driftAngleToSteerApplierMultiplier;
        model->SetLocalEulerAngles(DriftAngleForFrontWheelModels(angles.x, yaw, 0.0f));
        if (caliper != nullptr) {
            const Vector3 caliperAngles = caliper->localEulerAngles();
            caliper->SetLocalEulerAngles({caliperAngles.x, yaw, caliperAngles.z});
        }
    }
    // Tilting comes last because the drift branch sets the model's angles outright and would wipe
    // out a tilt made earlier.
    if (sideCamber != 0.0f) {
        model->RotateAround(model->position(), transform()->forward(), sideCamber);
    }
    if (isWheelsOnGround != nullptr) {
        isWheelsOnGround->SetValue(isGrounded);
    }
}

// Starts a fresh particle window for driven wheels only. A later start event restarts it in the
// same way.
void KARVO_WheelCollider::OnRaceStarted() {
    if (!canPower) {
        return;
    }
    isRaceStarted = true;
    _particleSettingsChangingTime = PreRaceParticlesAfterStart;
    _currentTimeForParticleSettings = 0.0f;
}

// TyreSmoke does nothing until this event has come; the race type stored here then selects its
// branch.
void KARVO_WheelCollider::OnBurnoutBeforeRace(Zentavo::Common::RaceType raceType, bool /*fullThrottle*/) {
    _isPreRaceParticlesEnabled = true;
    _raceType = raceType;
}

void KARVO_WheelCollider::CreateGroundSmoke() {
    const KARVO_GroundMaterials* table = KARVOGroundMaterials();
    if (table == nullptr || !allWheelParticles.empty()) {
        return;
    }
    // One system per row, in the table's order: GroundSmoke matches the list position with
    // groundIndex, so skipping or sorting rows here would puff the wrong smoke. The systems play
    // from the start with emission off, which leaves one switch to flip later.
    for (const KARVO_GroundMaterials::GroundMaterialFrictions& row : table->frictions) {
        engine::GameObject* object =
            engine::GameObject::Create("Wheel Smoke " + row.groundMaterialName, transform());
        auto* smoke = object->AddComponent<Zentavo::InGameSystem::CarParticleSystem>();
        smoke->emissionEnabled = false;
        smoke->rateOverTime = row.smokeRate;
        smoke->Play();
        allWheelParticles.emplace_back(smoke);
    }
}

// The smoke of the ground under the wheel puffs while the wheel skids on it; the other grounds'
// smoke is off.
void KARVO_WheelCollider::GroundSmoke() {
    if (allWheelParticles.empty()) {
        return;
    }
    const bool skidding = isGrounded && totalSlip > GroundRow().slip;
    for (std::size_t i = 0; i < allWheelParticles.size(); ++i) {
        if (Zentavo::InGameSystem::CarParticleSystem* smoke = allWheelParticles[i].get()) {
            smoke->emissionEnabled = skidding && static_cast<int>(i) == groundIndex;
        }
    }
}

void KARVO_WheelCollider::TyreSmoke() {
    if (!canPower || !_isPreRaceParticlesEnabled) {
        return;
    }
    const bool inWindow = _currentTimeForParticleSettings < _particleSettingsChangingTime;
    // A drag race shows nothing until it has started, then smokes for the window and fades, and
    // never uses the drift trail. Other types do not wait for the start, and hand over to the
    // trail once the window is past.
    if (_raceType == Zentavo::Common::RaceType::DRAG) {
        if (isRaceStarted && inWindow) {
            ShowPreRaceTireParticle();
        } else if (isRaceStarted) {
            StopPreRaceParticles();
        }
        return;
    }
    if (inWindow) {
        ShowPreRaceTireParticle();
        return;
    }
    StopPreRaceParticles();
    FollowDriftWithTrail();
}

void KARVO_WheelCollider::ShowPreRaceTireParticle() {
    Zentavo::InGameSystem::CarParticleSystem* tyre = preRaceTireParticle.get();
    // Runs on each step of the window, so the activeSelf test limits the activation to an effect
    // that is still off.
    if (tyre != nullptr && _isRaceScene && !tyre->gameObject()->activeSelf()) {
        tyre->gameObject()->SetActive(true);
    }
}

// Once, and only with all three pre-race effects in place: their rates fade to nothing together.
void KARVO_WheelCollider::StopPreRaceParticles() {
    if (_isPreRaceParticleStopped) {
        return;
    }
    // The mark is set before the effects are checked, so a wheel lacking one of them gives up for
    // good rather than trying again on each step.
    _isPreRaceParticleStopped = true;
    if (!preRaceTireParticle || !preRaceGroundParticle || !preRaceMainParticle) {
        return;
    }
    for (const auto* effect : {&preRaceTireParticle, &preRaceGroundParticle, &preRaceMainParticle}) {
        // The callbacks outlive this call, so each takes its own copy of the weak reference. If
        // the effect is destroyed in mid-fade, reading gives 0 and writing does nothing.
        const engine::WeakRef<Zentavo::InGameSystem::CarParticleSystem> target = *effect;
        preRaceFades.push_back(
            engine::TweenManager::To<float>([target] { return target ? target->rateOverTime : 0.0f; },
                                            [target](float value) {
                                                if (target) {
                                                    target->rateOverTime = value;
                                                }
                                            },
                                            0.0f, PreRaceParticlesFadeSeconds)
                .SetTarget(target.get(), [target] { return static_cast<bool>(target); }));
    }
}

void KARVO_WheelCollider::FollowDriftWithTrail() {
    Zentavo::InGameSystem::CarParticleSystem* trail = wheelTrailParticle.get();
    if (trail == nullptr) {
        return;
    }
    const float step = engine::Time::fixedDeltaTime;
    // The rate climbs towards the noted default while drifting and sinks towards 0 afterwards,
    // each at its own speed. With step times multiplier at 0.1 and a default of 10 it goes 0, 1,
    // 1.9. Emission is not switched off here; the trail dies away through its rate.
    if (Zentavo::Common::BoolVariable::ValueOf(IsDrifting)) {
        trail->emissionEnabled = true;
        trail->rateOverDistance = Mathf::Lerp(trail->rateOverDistance, _defaultRateOverDistance,
                                              step * EmissionLerpIncreasingMultiplier);
    } else {
        trail->rateOverDistance =
            Mathf::Lerp(trail->rateOverDistance, 0.0f, step * EmissionLerpDecreasingMultiplier);
    }
    trail->rateOverDistance = Mathf::Clamp(trail->rateOverDistance, 0.0f, _defaultRateOverDistance);
}
