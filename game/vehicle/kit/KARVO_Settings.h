#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/WeakRef.h"
#include "engine/reflect/Describer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioMixerGroup;
class GameObject;
} // namespace engine

// The vehicle-controller kit's global configuration: the behaviour presets and the switches every
// kit component reads. One asset, "KARVO_Settings", loaded on first use and kept for the run.
//
// The presets are indexed by vehicle mode (DRIFT 0, DRAG 1, STREET 2, STREET_DRIFT 3,
// DRIFT_STRAIGHT 4), so the asset holds one preset per mode at the mode's value. Clips, the mixer
// group and the contact-particle template are set at run time by whoever owns those assets; the
// content file holds the numbers and switches.
class KARVO_Settings : public engine::DataAsset {
public:
    enum class ControllerType {
        Keyboard = 0,
        Mobile = 1,
        XBox360One = 2,
        LogitechSteeringWheel = 3,
        Custom = 4
    };
    enum class Units { KMH = 0, MPH = 1 };
    enum class UIType { UI = 0, NGUI = 1, None = 2 };
    enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

    // A driving behaviour: which helpers run, the ranges the car's own steering and helper values
    // are clamped into, and the tyre curves.
    struct BehaviorType {
        std::string behaviorName;
        bool engineBrakeWhileDrifting = false;
        bool steeringHelper = true;
        bool tractionHelper = true;
        bool ABS = false;
        bool ESP = false;
        bool TCS = false;
        bool applyExternalWheelFrictions = false;
        bool applyRelativeTorque = false;
        float maxSteeringAngle = 40.0f;
        float highSpeedSteerAngleMinimum = 5.0f;
        float highSpeedSteerAngleMaximum = 40.0f;
        float highSpeedSteerAngleAtspeedMinimum = 100.0f;
        float highSpeedSteerAngleAtspeedMaximum = 200.0f;
        float steerHelperAngularVelStrengthMinimum = 0.1f;
        float steerHelperAngularVelStrengthMaximum = 1.0f;
        float steerHelperLinearVelStrengthMinimum = 0.1f;
        float steerHelperLinearVelStrengthMaximum = 1.0f;
        float tractionHelperStrengthMinimum = 0.1f;
        float tractionHelperStrengthMaximum = 1.0f;
        float antiRollFrontHorizontalMinimum = 1000.0f;
        float antiRollRearHorizontalMinimum = 1000.0f;
        float gearShiftingDelayMaximum = 0.15f;
        float angularDrag = 0.1f;
        float forwardExtremumSlip = 0.4f;
        float forwardExtremumValue = 1.0f;
        float forwardAsymptoteSlip = 0.8f;
        float forwardAsymptoteValue = 0.5f;
        float sidewaysExtremumSlip = 0.2f;
        float sidewaysExtremumValue = 1.0f;
        float sidewaysAsymptoteSlip = 0.5f;
        float sidewaysAsymptoteValue = 0.75f;

        static void Describe(engine::reflect::Describer<BehaviorType>& d);
    };

    KARVO_Settings() = default;
    KARVO_Settings(const KARVO_Settings& other);
    ~KARVO_Settings() override;

    int controllerSelectedIndex = 0;
    int behaviorSelectedIndex = 0;
    bool overrideBehavior = true;
    bool overrideFPS = true;
    bool overrideFixedTimeStep = true;
    float fixedTimeStep = 0.02f;
    float maxAngularVelocity = 6.0f;
    int maxFPS = 60;
    bool useFixedWheelColliders = true;
    bool lockAndUnlockCursor = true;
    ControllerType controllerType = ControllerType::Keyboard;
    std::vector<BehaviorType> behaviorTypes;

    bool useVR = false;
    bool useAutomaticGear = true;
    bool runEngineAtAwake = true;
    bool autoReverse = true;
    bool autoReset = true;
    Units units = Units::KMH;
    UIType uiType = UIType::UI;
    bool useTelemetry = false;
    MobileController mobileController = MobileController::TouchScreen;
    float UIButtonSensitivity = 3.0f;
    float UIButtonGravity = 5.0f;
    float gyroSensitivity = 2.0f;
    bool dontUseAnyParticleEffects = false;
    bool dontUseSkidmarks = false;
    float maxGearShiftingSoundVolume = 0.25f;
    float maxCrashSoundVolume = 1.0f;
    float maxWindSoundVolume = 0.1f;
    float maxBrakeSoundVolume = 0.1f;

    // Run-time assets, not part of the content file.
    engine::WeakRef<engine::GameObject> contactParticles;
    std::shared_ptr<engine::AudioMixerGroup> audioMixer;
    std::vector<std::shared_ptr<engine::AudioClip>> gearShiftingClips;
    std::shared_ptr<engine::AudioClip> brakeClip;
    std::shared_ptr<engine::AudioClip> indicatorClip;
    std::shared_ptr<engine::AudioClip> NOSClip;
    std::vector<std::shared_ptr<engine::AudioClip>> blowoutClip;
    std::vector<std::shared_ptr<engine::AudioClip>> exhaustFlameClips;

    // The asset, loaded on first use; nullptr (with an error in the log) when it is missing.
    static KARVO_Settings* Instance();

    // The preset chosen for every car when overrideBehavior is set; nullptr otherwise, and when
    // the index lies outside the list.
    const BehaviorType* selectedBehaviorType() const;
    ControllerType selectedControllerType() const { return controllerType; }
    void SetSelectedControllerType(ControllerType value) { controllerType = value; }
    // The preset of a vehicle mode, or nullptr when the list has no entry for it.
    const BehaviorType* BehaviorAt(int index) const;

    void OnEnable() override;
    static void Describe(engine::reflect::Describer<KARVO_Settings>& d);

private:
    void OnChangeInputController(int index);
};
