#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/foundation/common/CarEnums.h"
#include "game/vehicle/kit/KARVO_Settings.h"

#include <memory>
#include <string>

// The vehicle-controller kit: the car controller with its engine, gearbox, wheels, tyre friction
// and driving helpers, the kit settings with their behaviour presets, and the ground table.
//
// Rules of use:
//   - A kit car is a GameObject with a Rigidbody, a KARVO_CarControllerV3 and, under it, engine
//     WheelColliders each paired with a KARVO_WheelCollider; KitCarFactory builds one.
//   - Game code drives a car by writing the controller's `inputs` (or, for a car with
//     externalController, the controller's own inputs) and by calling its operations; the race's
//     proxies do this from their own engine calls.
//   - The kit's per-frame work runs after every behaviour's Update; its physics step runs after
//     every behaviour's FixedUpdate and before the late physics pass (KitStepScheduler), so phase
//     hooks of the race always see the kit's last step and are seen by its next one.
//   - Static events of the kit are process-wide; every kit component that listens to one stops
//     listening when it is disabled or destroyed.

namespace engine {
class AudioClip;
class AudioHighPassFilter;
class AudioLowPassFilter;
class AudioMixerGroup;
class AudioSource;
class GameObject;
} // namespace engine

class KARVO_CarControllerV3;

// The base of the kit's scene components: access to the settings and the operations shared by the
// controller and the wheels (behaviour presets, audio sources, wheel-collider authoring).
class KARVO_Core : public engine::MonoBehaviour {
public:
    using BehaviorType = KARVO_Settings::BehaviorType;

    KARVO_Settings* KARVOSettingsInstance = nullptr;

    // Applies the settings' selected preset, when there is one.
    static void SetBehavior(KARVO_CarControllerV3& controller);
    // Applies the preset of the vehicle mode and records the mode on the controller. nullptr (with
    // an error logged, nothing changed) when the settings hold no preset for that mode.
    static const BehaviorType* SetBehavior(KARVO_CarControllerV3& controller,
                                           Zentavo::Common::VehicleMode mode);
    // Copies the preset's switches to the controller and clamps its own steering and helper
    // values (kept in their _original fields) into the preset's ranges.
    static void SetBehaviourValues(KARVO_CarControllerV3& controller, const BehaviorType& preset);

    // A new audio source on its own object under owner's "All Audio Sources" child. nullptr in the
    // main menu, where cars make no sound of their own.
    static engine::AudioSource* NewAudioSource(const std::shared_ptr<engine::AudioMixerGroup>& audioMixer,
                                               engine::GameObject& owner, const std::string& audioName,
                                               float minDistance, float maxDistance, float volume,
                                               const std::shared_ptr<engine::AudioClip>& audioClip, bool loop,
                                               bool playNow, bool destroyAfterFinished);

    // A filter on the source's object with that cut-off (and, high-pass, that resonance); nullptr,
    // and nothing added, without a source.
    static engine::AudioHighPassFilter* NewHighPassFilter(engine::AudioSource* source, float frequency,
                                                          int level);
    static engine::AudioLowPassFilter* NewLowPassFilter(engine::AudioSource* source, float frequency);

    // Builds "Wheel Colliders" and one engine wheel collider with its kit wheel per wheel model of
    // the controller, sized from the models, and hands them to the controller.
    static void CreateWheelColliders(KARVO_CarControllerV3& controller);
    // The same on the existing "Wheel Colliders" objects, with a softer, longer suspension.
    static void UpdateWheelColliders(KARVO_CarControllerV3& controller);

    // The kind of scene running now, as the global variables tell it.
    static bool IsMainMenuScene();
    static bool IsRaceScene();

protected:
    KARVO_Core() = default;
    KARVO_Core(const KARVO_Core&) = default;

    // The settings asset, fetched on first use.
    KARVO_Settings* Settings();
};
