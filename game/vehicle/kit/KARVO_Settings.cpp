/*
 * Holds the kit's shared settings asset, answers which behaviour preset is in force, and follows
 * the race's input-controller event. Enabling the asset subscribes it to that event and
 * destruction unsubscribes it, with the object's own address as the key. The two Describe
 * functions tie field names to members, for the settings and for each preset in their list.
 */
#include "game/vehicle/kit/KARVO_Settings.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/foundation/events/RaceEventManager.h"

#include <array>
#include <string_view>

namespace {

using RaceEvents = Zentavo::InGameSystem::Events::EventManager;

// Gives a readable name for the log and falls back to the number itself: 2 gives "XBox360One",
// while 7 gives "7". The order of the names must follow the controller indexes.
std::string ControllerTypeName(int index) {
    static constexpr std::array<std::string_view, 5> names{"Keyboard", "Mobile", "XBox360One",
                                                           "LogitechSteeringWheel", "Custom"};
    if (index >= 0 && index < static_cast<int>(names.size())) {
        return std::string(names[static_cast<std::size_t>(index)]);
    }
    return std::to_string(index);
}

} // namespace

// A copy takes the values but not the event subscription, which is keyed by the address of the
// object that made it; the copy starts listening only when its own OnEnable runs.
KARVO_Settings::KARVO_Settings(const KARVO_Settings& other) = default;

KARVO_Settings::~KARVO_Settings() {
    // The hub outlives any asset registry, so a dropped asset must take its listener with it.
    RaceEvents::OnChangeInputController.Unsubscribe(this);
}

// Goes through the resource loader by name on each call and keeps no pointer of its own. Callers
// in the scene manager check the result for null before writing to it.
KARVO_Settings* KARVO_Settings::Instance() {
    return engine::Resources::Load<KARVO_Settings>("KARVO_Settings");
}

// nullptr has two causes, the override being off or the index naming no preset, and callers cannot
// tell them apart from the result alone.
const KARVO_Settings::BehaviorType* KARVO_Settings::selectedBehaviorType() const {
    return overrideBehavior ? BehaviorAt(behaviorSelectedIndex) : nullptr;
}

// With 3 presets, 0 to 2 are valid and -1 or 3 gives nullptr. The pointer leads into behaviorTypes
// itself, so adding or removing presets can leave it dangling; fetch it again rather than storing
// it.
const KARVO_Settings::BehaviorType* KARVO_Settings::BehaviorAt(int index) const {
    if (index < 0 || index >= static_cast<int>(behaviorTypes.size())) {
        return nullptr;
    }
    return &behaviorTypes[static_cast<std::size_t>(index)];
}

void KARVO_Settings::OnEnable() {
    // Dropping any earlier subscription first keeps OnEnable repeatable: without this, enabling
    // twice could leave two listeners and handle each change twice.
    RaceEvents::OnChangeInputController.Unsubscribe(this);
    // The lambda captures the raw this pointer, which is why the destructor has to unsubscribe
    // before the object goes away.
    RaceEvents::OnChangeInputController.Subscribe(this,
                                                  [this](int index) { OnChangeInputController(index); });
}

void KARVO_Settings::OnChangeInputController(int index) {
    // Only the index is recorded here. Unlike KARVO_SceneManager::SetController, this path leaves
    // controllerType alone and does not raise OnControllerChanged, so code that needs the latest
    // choice from this event must read controllerSelectedIndex.
    controllerSelectedIndex = index;
    engine::Debug::Log("INPUT CONTROLLER IS CHANGED FROM EVENT TO: " + ControllerTypeName(index));
}

// Each line pairs a field name with a member of the preset. A new preset member needs its own line
// here, or the describer does not learn of it and it keeps its default. Renaming a string changes
// the name the field is known by, even if the member stays the same.
void KARVO_Settings::BehaviorType::Describe(engine::reflect::Describer<BehaviorType>& d) {
    d.Field("behaviorName", "", &BehaviorType::behaviorName);
    d.Field("engineBrakeWhileDrifting", "", &BehaviorType::engineBrakeWhileDrifting);
    d.Field("steeringHelper", "", &BehaviorType::steeringHelper);
    d.Field("tractionHelper", "", &BehaviorType::tractionHelper);
    d.Field("ABS", "", &BehaviorType::ABS);
    d.Field("ESP", "", &BehaviorType::ESP);
    d.Field("TCS", "", &BehaviorType::TCS);
    d.Field("applyExternalWheelFrictions", "", &BehaviorType::applyExternalWheelFrictions);
    d.Field("applyRelativeTorque", "", &BehaviorType::applyRelativeTorque);
    d.Field("maxSteeringAngle", "", &BehaviorType::maxSteeringAngle);
    // From here the limits mostly come in Minimum and Maximum pairs, and each name must stay tied
    // to its own half: swapping two would turn a range such as 10 to 20 into 20 to 10, which no
    // value can satisfy.
    d.Field("highSpeedSteerAngleMinimum", "", &BehaviorType::highSpeedSteerAngleMinimum);
    d.Field("highSpeedSteerAngleMaximum", "", &BehaviorType::highSpeedSteerAngleMaximum);
    d.Field("highSpeedSteerAngleAtspeedMinimum", "", &BehaviorType::highSpeedSteerAngleAtspeedMinimum);
    d.Field("highSpeedSteerAngleAtspeedMaximum", "", &BehaviorType::highSpeedSteerAngleAtspeedMaximum);
    d.Field("steerHelperAngularVelStrengthMinimum", "", &BehaviorType::steerHelperAngularVelStrengthMinimum);
    d.Field("steerHelperAngularVelStrengthMaximum", "", &BehaviorType::steerHelperAngularVelStrengthMaximum);
    d.Field("steerHelperLinearVelStrengthMinimum", "", &BehaviorType::steerHelperLinearVelStrengthMinimum);
    d.Field("steerHelperLinearVelStrengthMaximum", "", &BehaviorType::steerHelperLinearVelStrengthMaximum);
    d.Field("tractionHelperStrengthMinimum", "", &BehaviorType::tractionHelperStrengthMinimum);
    d.Field("tractionHelperStrengthMaximum", "", &BehaviorType::tractionHelperStrengthMaximum);
    // The anti-roll values have only a lower bound and the shifting delay below has only an upper
    // one, so the other side of each is left open by the preset.
    d.Field("antiRollFrontHorizontalMinimum", "", &BehaviorType::antiRollFrontHorizontalMinimum);
    d.Field("antiRollRearHorizontalMinimum", "", &BehaviorType::antiRollRearHorizontalMinimum);
    d.Field("gearShiftingDelayMaximum", "", &BehaviorType::gearShiftingDelayMaximum);
    d.Field("angularDrag", "", &BehaviorType::angularDrag);
    // Two points describe the tyre curve in each direction: the extremum, where grip peaks, and
    // the asymptote, where it levels off at greater slip. Forward and sideways have separate sets
    // of four numbers, so grip under power and grip in a bend can be tuned apart.
    d.Field("forwardExtremumSlip", "", &BehaviorType::forwardExtremumSlip);
    d.Field("forwardExtremumValue", "", &BehaviorType::forwardExtremumValue);
    d.Field("forwardAsymptoteSlip", "", &BehaviorType::forwardAsymptoteSlip);
    d.Field("forwardAsymptoteValue", "", &BehaviorType::forwardAsymptoteValue);
    d.Field("sidewaysExtremumSlip", "", &BehaviorType::sidewaysExtremumSlip);
    d.Field("sidewaysExtremumValue", "", &BehaviorType::sidewaysExtremumValue);
    d.Field("sidewaysAsymptoteSlip", "", &BehaviorType::sidewaysAsymptoteSlip);
    d.Field("sidewaysAsymptoteValue", "", &BehaviorType::sidewaysAsymptoteValue);
}

void KARVO_Settings::Describe(engine::reflect::Describer<KARVO_Settings>& d) {
    d.Field("controllerSelectedIndex", "", &KARVO_Settings::controllerSelectedIndex);
    // This is a position in behaviorTypes, not a name, so reordering or inserting presets changes
    // which one is selected. It has no effect on selectedBehaviorType while overrideBehavior is
    // false.
    d.Field("behaviorSelectedIndex", "", &KARVO_Settings::behaviorSelectedIndex);
    d.Field("overrideBehavior", "", &KARVO_Settings::overrideBehavior);
    d.Field("overrideFPS", "", &KARVO_Settings::overrideFPS);
    d.Field("overrideFixedTimeStep", "", &KARVO_Settings::overrideFixedTimeStep);
    d.Field("fixedTimeStep", "", &KARVO_Settings::fixedTimeStep);
    d.Field("maxAngularVelocity", "", &KARVO_Settings::maxAngularVelocity);
    // KARVO_SceneManager::Awake applies this as the target frame rate, and only when overrideFPS
    // is on; changing it later does not reach the application until a manager wakes again.
    d.Field("maxFPS", "", &KARVO_Settings::maxFPS);
    d.Field("useFixedWheelColliders", "", &KARVO_Settings::useFixedWheelColliders);
    d.Field("lockAndUnlockCursor", "", &KARVO_Settings::lockAndUnlockCursor);
    // Kept apart from controllerSelectedIndex, and the two can differ: an index beyond Custom, or
    // one arriving by the race event, changes the index only.
    d.Field("controllerType", "", &KARVO_Settings::controllerType);
    // The list is nested data: each element is described by BehaviorType::Describe above.
    d.Field("behaviorTypes", "", &KARVO_Settings::behaviorTypes);
    d.Field("useVR", "", &KARVO_Settings::useVR);
    d.Field("useAutomaticGear", "", &KARVO_Settings::useAutomaticGear);
    d.Field("runEngineAtAwake", "", &KARVO_Settings::runEngineAtAwake);
    d.Field("autoReverse", "", &KARVO_Settings::autoReverse);
    d.Field("autoReset", "", &KARVO_Settings::autoReset);
    d.Field("units", "", &KARVO_Settings::units);
    d.Field("uiType", "", &KARVO_Settings::uiType);
    d.Field("useTelemetry", "", &KARVO_Settings::useTelemetry);
    d.Field("mobileController", "", &KARVO_Settings::mobileController);
    d.Field("UIButtonSensitivity", "", &KARVO_Settings::UIButtonSensitivity);
    d.Field("UIButtonGravity", "", &KARVO_Settings::UIButtonGravity);
    d.Field("gyroSensitivity", "", &KARVO_Settings::gyroSensitivity);
    d.Field("dontUseAnyParticleEffects", "", &KARVO_Settings::dontUseAnyParticleEffects);
    d.Field("dontUseSkidmarks", "", &KARVO_Settings::dontUseSkidmarks);
    d.Field("maxGearShiftingSoundVolume", "", &KARVO_Settings::maxGearShiftingSoundVolume);
    d.Field("maxCrashSoundVolume", "", &KARVO_Settings::maxCrashSoundVolume);
    d.Field("maxWindSoundVolume", "", &KARVO_Settings::maxWindSoundVolume);
    d.Field("maxBrakeSoundVolume", "", &KARVO_Settings::maxBrakeSoundVolume);
}
