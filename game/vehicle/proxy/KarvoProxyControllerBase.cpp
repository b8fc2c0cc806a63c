/*
 * Stands between one car's vehicle kit and the rest of the race: it configures the kit, mirrors
 * its live values into the holder, and takes the car through start and finish. Awake finds the
 * kit, Init stores the race data, and SetCarStats comes after Init because it needs the gear table
 * stored there. While enabled, the proxy listens to events raised for all cars, and handlers that
 * receive a transform act only on their own. Kit and holder can each be missing; the code then
 * skips the work or returns a neutral value.
 */
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/GearAndRatiosHolder.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/vehicle/ai/KARVO_AICarController.h"
#include "game/vehicle/ai/KARVO_AIWaypointsContainer.h"
#include "game/vehicle/assists/BurnoutController.h"
#include "game/vehicle/gears/GearInitialization.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/kit/KARVO_Core.h"
#include "game/vehicle/kit/KARVO_SceneManager.h"
#include "game/vehicle/kit/KARVO_WheelCollider.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <cmath>
#include <string>

namespace Zentavo::KARVOTranslator {

namespace {

using Events = InGameSystem::Events::EventManager;
using engine::Mathf;

constexpr float ExhaustFlameAfterStartSeconds = 3.0f;
constexpr float DriftRaceEndSlowing = 0.9f;
constexpr float OtherRaceEndSlowing = 0.2f;

} // namespace

KarvoProxyControllerBase::KarvoProxyControllerBase()
    : _burnoutController(std::make_unique<BurnoutController>()) {}

// Written out because the burnout controller is held by a unique_ptr and cannot be copied. The
// copy gets a fresh one, which has not been through Init. The holder, gear table and other race
// data are shared with the source, and the kit reference still names the source's kit until
// RemapReferences or Awake replaces it. A new member has to be added to this list to be carried
// over.
KarvoProxyControllerBase::KarvoProxyControllerBase(const KarvoProxyControllerBase& other)
    : engine::MonoBehaviour(other), karvoInputOverrideProxy(other.karvoInputOverrideProxy),
      gearAndRatiosHolder(other.gearAndRatiosHolder), carControllerV3(other.carControllerV3),
      activeCarKarvoVariablesHolderSo(other.activeCarKarvoVariablesHolderSo),
      isAutomaticGear(other.isAutomaticGear), carControlTypeVariable(other.carControlTypeVariable),
      raceType(other.raceType), ExtraApplyForceOnDriftRatio(other.ExtraApplyForceOnDriftRatio),
      IsAfterDriftZoneAccelerationLimiterActive(other.IsAfterDriftZoneAccelerationLimiterActive),
      _burnoutController(std::make_unique<BurnoutController>()) {}

KarvoProxyControllerBase::~KarvoProxyControllerBase() = default;

void KarvoProxyControllerBase::Awake() {
    carControllerV3 = GetComponent<KARVO_CarControllerV3>();
}

void KarvoProxyControllerBase::Init(Common::GearAndRatiosHolder* gearAndRatios,
                                    ActiveCarKARVOVariablesHolder_SO* holder,
                                    Common::BoolVariable* automaticGear, Common::RaceType type,
                                    Common::CarClass carClass, Common::CarControlTypeVariable* controlType,
                                    CarSystem::CarSound_SO* carSoundSo) {
    (void)carSoundSo;
    // These fields are stored before anything else because the steps below read them: the race
    // type picks the behaviour, and the holder receives the mirrored values.
    activeCarKarvoVariablesHolderSo = holder;
    gearAndRatiosHolder = gearAndRatios;
    isAutomaticGear = automaticGear;
    carControlTypeVariable = controlType;
    raceType = type;
    if (holder != nullptr) {
        // The holder does not belong to the car and may still carry nitro from earlier use.
        holder->NitroValue().Value = 0.0f;
    }
    if (KARVO_CarControllerV3* kit = Kit(); kit != nullptr && holder != nullptr) {
        _burnoutController->Init(*kit, raceType, karvoInputOverrideProxy, *holder);
    }
    SetKARVOCarVariablesFromRaceVariables();
    SetCarVariablesBasedOnRaceType();
    SetCarVariablesBasedOnCarClass(carClass);
    UpdateSetKAVROValuesToHolderValues();
    SetWheelColliderValues();
    SetPlayerVehicleAutoGasAndBrake();
}

void KarvoProxyControllerBase::SetKARVOCarVariablesFromRaceVariables() {
    if (KARVO_CarControllerV3* kit = Kit()) {
        // Both answers come from virtual methods, so the kind of proxy decides: an AI car shifts
        // by itself but gets no automatic throttle.
        kit->automaticGear = AutomaticGear();
        kit->isPlayerThrottleAutomatic = AutoGas();
    }
}

void KarvoProxyControllerBase::SetCarVariablesBasedOnRaceType() {
    // Fallback for a race type the switch does not name. A DRIFT race does not use it: it gets
    // DRIFT_STRAIGHT and keeps only the delay of 10.
    Common::VehicleMode mode = Common::VehicleMode::DRIFT;
    float regenerateDelay = 10.0f;
    switch (raceType) {
    case Common::RaceType::DRIFT:
        mode = Common::VehicleMode::DRIFT_STRAIGHT;
        break;
    case Common::RaceType::DRAG:
        mode = Common::VehicleMode::DRAG;
        regenerateDelay = 5.0f;
        break;
    case Common::RaceType::STREET:
        mode = Common::VehicleMode::STREET;
        break;
    }
    SetCarBehaviour(mode);
    if (KARVO_CarControllerV3* kit = Kit()) {
        // Written after the behaviour has been applied, so this delay is the one that stands.
        kit->NoSRegenerateStartDelay = regenerateDelay;
    }
}

void KarvoProxyControllerBase::SetCarVariablesBasedOnCarClass(Common::CarClass carClass) {
    if (KARVO_CarControllerV3* kit = Kit()) {
        // The higher the class number, the weaker the multiplier: class 0 gives 7, class 2 gives
        // Lerp(7, 4.5, 0.5) = 5.75, and class 4 gives 4.5.
        kit->nosMultiplierBasedOnClass = Mathf::Lerp(7.0f, 4.5f, static_cast<float>(carClass) * 0.25f);
    }
}

void KarvoProxyControllerBase::SetWheelColliderValues() {
    KARVO_CarControllerV3* kit = Kit();
    if (kit == nullptr || activeCarKarvoVariablesHolderSo == nullptr) {
        return;
    }
    for (const auto& ref : kit->allWheelColliders) {
        if (KARVO_WheelCollider* wheel = ref.get()) {
            // The wheels receive the addresses of the holder's variables, not their current
            // values, so they see later updates without another call. The holder must therefore
            // outlive this use, and a change of holder needs this method again.
            wheel->isWheelsOnGround = &activeCarKarvoVariablesHolderSo->IsWheelsOnGround();
            wheel->IsDrifting = &activeCarKarvoVariablesHolderSo->IsDrifting();
        }
    }
}

void KarvoProxyControllerBase::SetCarStats(double topSpeed, float topSpeed_ratio, double acceleration,
                                           float acceleration_ratio, double handling, float handling_ratio,
                                           double nitro, float nitro_ratio, Common::CarClass carClass) {
    (void)topSpeed_ratio;
    (void)acceleration_ratio;
    (void)nitro_ratio;
    KARVO_CarControllerV3* kit = Kit();
    if (kit == nullptr) {
        return;
    }
    kit->maxEngineTorque = static_cast<float>(acceleration);
    // Stored before the gears are set up, because InitializeGear below takes the top speed from
    // the kit.
    kit->maxspeed = static_cast<float>(topSpeed);
    kit->SetOriginalSteeringValues(static_cast<float>(handling));
    // The store drains at 1/nitro units a second; a stat of 0 or below would give a store that never
    // empties (or fills while burning), so such a car keeps the consumption it had.
    const float consumption = static_cast<float>(1.0 / nitro);
    // A NaN stat fails the comparison. The finite check also turns away a positive stat so tiny
    // that its reciprocal does not fit a float, such as 1e-40. An ordinary stat of 4 gives a
    // consumption of 0.25.
    if (nitro > 0.0 && std::isfinite(consumption)) {
        kit->NoSConsumption = consumption;
    } else {
        engine::Debug::LogError(gameObject()->name + ": nitro stat " + std::to_string(nitro) +
                                " is not above 0; the car keeps its nitro consumption");
    }
    // Each class step adds 0.05 to the handling ratio: a ratio of 0.5 in class 2 gives 0.6. The
    // floor of 0 keeps a negative ratio from reaching the kit.
    kit->forwardFrictionRatio = Mathf::Max(handling_ratio + static_cast<float>(carClass) * 0.05f, 0.0f);
    // Must precede InitializeGear, which then works on the kit's gear list with the car's own
    // table. Without a table the gears stay as InitGears leaves them.
    kit->InitGears();
    if (gearAndRatiosHolder != nullptr) {
        GearInitialization::InitializeGear(kit->gears, *gearAndRatiosHolder, kit->maxspeed,
                                           kit->gearShiftUpRPM, kit->maxEngineRPM);
    } else {
        engine::Debug::LogError(gameObject()->name + ": no gear table; the car keeps its gears");
    }
    UpdateSetKAVROValuesToHolderValues();
}

void KarvoProxyControllerBase::UpdateInit() {
    if (activeCarKarvoVariablesHolderSo != nullptr) {
        UpdateSetKAVROValuesToHolderValues();
    }
}

void KarvoProxyControllerBase::FixedUpdate() {
    if (activeCarKarvoVariablesHolderSo != nullptr) {
        FixedUpdateSetKAVROValuesToHolderValues();
    }
}

// Virtual so that a proxy can mirror more; the AI proxy adds the steering and then calls this one.
// Init and SetCarStats call it too, so the holder is current before the first update.
void KarvoProxyControllerBase::UpdateSetKAVROValuesToHolderValues() {
    const KARVO_CarControllerV3* kit = Kit();
    if (kit == nullptr || activeCarKarvoVariablesHolderSo == nullptr) {
        return;
    }
    activeCarKarvoVariablesHolderSo->BrakeInput().Value = kit->brakeInput;
    activeCarKarvoVariablesHolderSo->ThrottleInput().Value = kit->ThrottleInput();
}

void KarvoProxyControllerBase::FixedUpdateSetKAVROValuesToHolderValues() {
    const KARVO_CarControllerV3* kit = Kit();
    ActiveCarKARVOVariablesHolder_SO* holder = activeCarKarvoVariablesHolderSo;
    if (kit == nullptr || holder == nullptr) {
        return;
    }
    // The kit counts gears from 0 and the holder from 1, so the kit's 0 is stored as 1.
    // KARVO_CurrentGear returns the kit's number unchanged.
    holder->Gear().Value = kit->currentGear + 1;
    holder->Rpm().Value = kit->engineRPM;
    holder->Speed().Value = kit->speed;
    holder->IsDrifting().Value = kit->driftingNow;
    holder->MaxEngineTorque().Value = kit->maxEngineTorque;
    holder->SignedDriftAngle().Value = kit->realDriftAngle;
    // Size without direction: a drift of -30 is stored as -30 above and as 30 here.
    holder->DriftAngle().Value = Mathf::Abs(kit->realDriftAngle);
    holder->FinalRatio().Value = kit->finalRatio;
    holder->AngularVelocityY().Value = kit->velocityAngle;
}

void KarvoProxyControllerBase::UpdateBeforeRaceStarted() {
    _burnoutController->UpdateBeforeRaceStarted();
}

void KarvoProxyControllerBase::UpdateAfterRaceStarted() {
    _burnoutController->UpdateAfterRaceStarted();
}

void KarvoProxyControllerBase::FixedUpdateBeforeRaceStarted() {
    // Applied again on every call, so a release in between does not last; OnRaceStarted lets the
    // brake go.
    SetCarHandBrake(1.0f);
}

void KarvoProxyControllerBase::FixedUpdateAfterRaceEnd() {
    RaceEndPhysicValues();
}

void KarvoProxyControllerBase::LateFixedUpdateBeforeRaceStarted() {
    _burnoutController->LateFixedUpdateBeforeRaceStarted();
}

void KarvoProxyControllerBase::LateFixedUpdateAfterRaceStarted() {
    // Adds up the time since the start in physics steps: 50 steps of 0.02 s make 1 s.
    _burnoutController->raceStartDeltaTime += engine::Time::fixedDeltaTime;
}

// Each subscription here needs its counterpart in OnDisable, or the event would go on calling a
// disabled car. Subclasses add their own through AddListeners and RemoveListeners instead of
// overriding this pair.
void KarvoProxyControllerBase::OnEnable() {
    AddListeners();
    Events::OnRaceStarted.Subscribe(this, &KarvoProxyControllerBase::HandleRaceStarted);
    Events::OnSetCarBehaviour.Subscribe(this, &KarvoProxyControllerBase::OnSetCarBehaviour);
    Events::OnRaceIsOverForCar.Subscribe(this, &KarvoProxyControllerBase::OnRaceIsOverForCar);
    KARVO_CarControllerV3::OnGearChangedTo.Subscribe(this, &KarvoProxyControllerBase::OnGearChangedTo);
    _burnoutController->OnEnableInit();
}

// Handlers that act once may have dropped their own subscription already, as those for the race
// start and the car's finish do.
void KarvoProxyControllerBase::OnDisable() {
    RemoveListeners();
    Events::OnRaceStarted.Unsubscribe(this, &KarvoProxyControllerBase::HandleRaceStarted);
    Events::OnSetCarBehaviour.Unsubscribe(this, &KarvoProxyControllerBase::OnSetCarBehaviour);
    Events::OnRaceIsOverForCar.Unsubscribe(this, &KarvoProxyControllerBase::OnRaceIsOverForCar);
    KARVO_CarControllerV3::OnGearChangedTo.Unsubscribe(this, &KarvoProxyControllerBase::OnGearChangedTo);
    _burnoutController->OnDisableInit();
}

void KarvoProxyControllerBase::OnRaceStarted() {
    // The start is handled once per enabling; a repeated event would otherwise release the
    // handbrake again and start a second flame timer.
    Events::OnRaceStarted.Unsubscribe(this, &KarvoProxyControllerBase::HandleRaceStarted);
    SetCarHandBrake(0.0f);
    StartCoroutine(HideExhaustFlameAfterStart());
}

engine::Routine KarvoProxyControllerBase::HideExhaustFlameAfterStart() {
    // Suspends only this routine, so the rest of the car keeps running during the three seconds.
    co_await engine::WaitForSeconds{ExhaustFlameAfterStartSeconds};
    _burnoutController->SetExhaustFlame(false);
}

void KarvoProxyControllerBase::OnSetCarBehaviour(engine::Transform* car, Common::VehicleMode mode) {
    if (IsOwnCar(car)) {
        SetCarBehaviour(mode);
    }
}

void KarvoProxyControllerBase::SetCarBehaviour(Common::VehicleMode mode) {
    KARVO_CarControllerV3* kit = Kit();
    if (kit == nullptr) {
        return;
    }
    // A null result means there is no preset to report, and the scene manager is then not
    // notified.
    if (const KARVO_Core::BehaviorType* preset = KARVO_Core::SetBehavior(*kit, mode)) {
        KARVO_SceneManager::BehaviourChanged(kit, preset);
    }
}

void KarvoProxyControllerBase::OnRaceIsOverForCar(engine::Transform* car, Common::FloatVariable* raceTime) {
    if (!IsOwnCar(car)) {
        return;
    }
    // Dropped at once, because a second finish event would overwrite the finish time and start
    // another slowing loop on top of the first.
    Events::OnRaceIsOverForCar.Unsubscribe(this, &KarvoProxyControllerBase::OnRaceIsOverForCar);
    if (activeCarKarvoVariablesHolderSo != nullptr) {
        // The number is copied, so later changes to the race's time variable do not alter this
        // car's result. A missing variable counts as 0. The time is written before the flag, so
        // code that sees the flag set also finds the time.
        activeCarKarvoVariablesHolderSo->RaceFinishTime().Value =
            raceTime != nullptr ? raceTime->Value : 0.0f;
        activeCarKarvoVariablesHolderSo->IsRaceOverForThisCar().Value = true;
    }
    // Looked up on demand because this base class also serves cars that have no AI driver.
    if (auto* driver = GetComponent<KARVO_AICarController>()) {
        driver->SetIsRaceOverForThatCar(true);
    }
    StartCoroutine(RaceEndSlower());
}

engine::Routine KarvoProxyControllerBase::RaceEndSlower() {
    const float slowing = raceType == Common::RaceType::DRIFT ? DriftRaceEndSlowing : OtherRaceEndSlowing;
    // Has no end of its own: it runs until the coroutine is stopped from outside.
    while (true) {
        // Repeated in each step, so control handed back to the kit in the meantime is taken away
        // again.
        RaceEndPhysicValues();
        if (const KARVO_CarControllerV3* kit = Kit()) {
            if (engine::Rigidbody* body = kit->rigid.get()) {
                const engine::Vector3 velocity = body->velocity();
                // Takes off a fixed share, so the car slows ever more gently instead of stopping
                // dead. At 50 m/s and a step of 0.02 s, a drift race leaves 50 - 50 * 0.9 * 0.02 =
                // 49.1, and other races leave 49.8.
                body->SetVelocity(velocity - velocity * slowing * engine::Time::fixedDeltaTime);
            }
        }
        // Waiting for the physics step matches the fixedDeltaTime used above; resuming once per
        // frame would tie the slowing to the frame rate.
        co_await engine::WaitForFixedUpdate{};
    }
}

void KarvoProxyControllerBase::RaceEndPhysicValues() {
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->canControl = false;
    }
    // A drift race also holds the steering at 1 after the finish; in other races the steering
    // input is left alone.
    if (raceType == Common::RaceType::DRIFT) {
        karvoInputOverrideProxy.OverrideSteeringInput(1.0f, false);
    }
}

void KarvoProxyControllerBase::OnGearChangedTo(engine::Transform* car, int gear) {
    if (IsOwnCar(car)) {
        // Turns the kit's event, which names a transform, into the race's event, which names the
        // proxy. The gear goes on as received, without the 1 added for the holder.
        Events::GearChangedTo(this, gear);
    }
}

// Compares identity, so an event must carry the transform of the object this proxy sits on; that
// of a child, such as a wheel, does not match. Null never matches.
bool KarvoProxyControllerBase::IsOwnCar(const engine::Transform* carTransformOfEvent) const {
    return carTransformOfEvent != nullptr && carTransformOfEvent == transform();
}

engine::Transform* KarvoProxyControllerBase::carTransform() const {
    return transform();
}

float KarvoProxyControllerBase::KARVO_FinalRatio() const {
    // Like the other getters below, this falls back to 0 or false when there is no kit, so callers
    // cannot tell a missing kit from a real zero.
    return Kit() != nullptr ? Kit()->finalRatio : 0.0f;
}

void KarvoProxyControllerBase::SetKARVO_FinalRatio(float value) {
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->finalRatio = value;
    }
}

float KarvoProxyControllerBase::KARVO_EngineRPM() const {
    return Kit() != nullptr ? Kit()->engineRPM : 0.0f;
}

void KarvoProxyControllerBase::SetKARVO_EngineRPM(float value) {
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->engineRPM = value;
    }
}

int KarvoProxyControllerBase::KARVO_CurrentGear() const {
    return Kit() != nullptr ? Kit()->currentGear : 0;
}

float KarvoProxyControllerBase::KARVO_GearShiftUpRPM() const {
    return Kit() != nullptr ? Kit()->gearShiftUpRPM : 0.0f;
}

void KarvoProxyControllerBase::SetKARVO_GearShiftUpRPM(float value) {
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->gearShiftUpRPM = value;
    }
}

float KarvoProxyControllerBase::KARVO_Speed() const {
    return Kit() != nullptr ? Kit()->speed : 0.0f;
}

float KarvoProxyControllerBase::KARVO_RigidbodySpeed() const {
    return Kit() != nullptr ? Kit()->rigidbodySpeed : 0.0f;
}

namespace {

// Visits the wheels of one axle, told apart by canSteer: steering wheels count as front, the rest
// as rear. Empty wheel references are skipped. On a car whose wheels all steer, the rear setters
// would change nothing.
template <class Apply> void ForWheels(KARVO_CarControllerV3* kit, bool steering, Apply apply) {
    if (kit == nullptr) {
        return;
    }
    for (const auto& ref : kit->allWheelColliders) {
        if (KARVO_WheelCollider* wheel = ref.get(); wheel != nullptr && wheel->canSteer == steering) {
            apply(*wheel);
        }
    }
}

} // namespace

void KarvoProxyControllerBase::SetKARVO_CamberAngleFrontAxis(float value) {
    ForWheels(Kit(), true, [value](KARVO_WheelCollider& wheel) { wheel.camber = value; });
}

void KarvoProxyControllerBase::SetKARVO_CamberAngleRearAxis(float value) {
    ForWheels(Kit(), false, [value](KARVO_WheelCollider& wheel) { wheel.camber = value; });
}

void KarvoProxyControllerBase::SetKARVO_FrontCamberOffset(float value) {
    ForWheels(Kit(), true, [value](KARVO_WheelCollider& wheel) { wheel.offset = value; });
}

void KarvoProxyControllerBase::SetKARVO_RearCamberOffset(float value) {
    ForWheels(Kit(), false, [value](KARVO_WheelCollider& wheel) { wheel.offset = value; });
}

void KarvoProxyControllerBase::KARVO_GearShiftDown() {
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->GearShiftDown();
    }
}

bool KarvoProxyControllerBase::KARVO_IsInHighSteeringZone() const {
    return Kit() != nullptr && Kit()->isInHighSteeringZone;
}

void KarvoProxyControllerBase::SetKARVO_IsInHighSteeringZone(bool value) {
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->isInHighSteeringZone = value;
    }
}

float KarvoProxyControllerBase::KARVO_HighSteeringZoneSteerAngleValue() const {
    return Kit() != nullptr ? Kit()->HighSteeringZoneSteerAngleValue : 0.0f;
}

void KarvoProxyControllerBase::SetKARVO_HighSteeringZoneSteerAngleValue(float value) {
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->HighSteeringZoneSteerAngleValue = value;
    }
}

bool KarvoProxyControllerBase::KARVO_ABS() const {
    return Kit() != nullptr && Kit()->ABS;
}

void KarvoProxyControllerBase::SetKARVO_ABS(bool value) {
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->ABS = value;
    }
}

bool KarvoProxyControllerBase::KARVO_TCS() const {
    return Kit() != nullptr && Kit()->TCS;
}

void KarvoProxyControllerBase::SetKARVO_TCS(bool value) {
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->TCS = value;
    }
}

bool KarvoProxyControllerBase::KARVO_ESP() const {
    return Kit() != nullptr && Kit()->ESP;
}

void KarvoProxyControllerBase::SetKARVO_ESP(bool value) {
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->ESP = value;
    }
}

float KarvoProxyControllerBase::KARVO_CounterSteering() const {
    return Kit() != nullptr ? Kit()->counterSteeringFactor : 0.0f;
}

void KarvoProxyControllerBase::SetKARVO_CounterSteering(float value) {
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->counterSteeringFactor = value;
    }
}

bool KarvoProxyControllerBase::KARVO_ExternalController() const {
    return Kit() != nullptr && Kit()->externalController;
}

void KarvoProxyControllerBase::SetKARVO_EngineBrakeInDriftZone(bool value) {
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->engineBrakeInDriftZone = value;
    }
}

// The proxy itself uses the two ends: 1 holds the car before the start, 0 frees it.
void KarvoProxyControllerBase::SetCarHandBrake(float value) {
    if (KARVO_CarControllerV3* kit = Kit()) {
        kit->handbrakeInput = value;
    }
}

bool KarvoProxyControllerBase::KARVO_CutGas() const {
    return Kit() != nullptr && Kit()->cutGas;
}

int KarvoProxyControllerBase::KARVO_TotalGears() const {
    return Kit() != nullptr ? Kit()->totalGears : 0;
}

void KarvoProxyControllerBase::StopSounds() {
    if (KARVO_CarControllerV3* kit = Kit()) {
        // Only switches the kit's audio mode; this class does not switch it back on.
        kit->audioType = KARVO_CarControllerV3::AudioType::Off;
    }
}

void KarvoProxyControllerBase::SetWaypointContainer(engine::Transform* waypointTransform) {
    auto* steering = GetComponent<KARVO_AISteeringController>();
    if (steering == nullptr) {
        return;
    }
    // A null transform clears the container, so this can also take a car off its waypoints. Cars
    // without a steering controller have returned above.
    steering->waypointsContainer =
        waypointTransform != nullptr
            ? waypointTransform->gameObject()->GetComponent<KARVO_AIWaypointsContainer>()
            : nullptr;
}

// Run on a copied car, whose references still name parts of the source. Without it the copy could
// read and drive the source car's kit. An override has to call this version as well as remap its
// own references.
void KarvoProxyControllerBase::RemapReferences(const engine::CloneMap& map) {
    karvoInputOverrideProxy.RemapReferences(map);
    map.Remap(carControllerV3);
}

} // namespace Zentavo::KARVOTranslator
