/*
 * Carries the helpers the car controller builds on: applying a behaviour preset to a controller,
 * making sound sources and filters, building wheel colliders from the wheel models, and telling
 * menu from race scenes. Presets flow from the settings through the two SetBehavior overloads into
 * one routine that writes the controller's values. Wheel work gathers the models in a fixed order,
 * measures them with the car turned to identity rotation, sets up the colliders and hands them to
 * the controller in that same order. Updating finds wheels by the names that creating gave them,
 * so it needs the folder made earlier.
 */
#include "game/vehicle/kit/KARVO_Core.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/kit/KARVO_GetBounds.h"
#include "game/vehicle/kit/KARVO_WheelCollider.h"

#include <string>
#include <vector>

using engine::Mathf;

namespace {

// Creating names the folder with this and updating looks it up by it, so a changed name would no
// longer match folders already present under a car.
constexpr const char* WheelCollidersName = "Wheel Colliders";

// The wheel models in the order the controller's named colliders take them.
std::vector<engine::Transform*> WheelModels(const KARVO_CarControllerV3& controller) {
    // The order front left, front right, rear left, rear right, then extras is what HandOver
    // relies on, since it assigns by index.
    std::vector<engine::Transform*> models{
        controller.FrontLeftWheelTransform.get(), controller.FrontRightWheelTransform.get(),
        controller.RearLeftWheelTransform.get(), controller.RearRightWheelTransform.get()};
    // The first extra entry decides for the whole list: if it is empty, the extras are ignored. If
    // it is set, later empty entries are still added as null and make AllPresent refuse the car.
    if (!controller.ExtraRearWheelsTransform.empty() && controller.ExtraRearWheelsTransform.front()) {
        for (const auto& extra : controller.ExtraRearWheelsTransform) {
            models.push_back(extra.get());
        }
    }
    return models;
}

bool AllPresent(const std::vector<engine::Transform*>& models) {
    for (const engine::Transform* model : models) {
        if (model == nullptr) {
            return false;
        }
    }
    return true;
}

// Half the height of the model's renderer that is longest front to back: the tyre, not a hub cap.
float ModelRadius(const engine::Transform& model, float carScaleY) {
    // Starting below zero lets even a box of zero length be taken. A model without renderers keeps
    // radius 0.
    float longest = -1.0f;
    float radius = 0.0f;
    for (const engine::MeshRenderer* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Bounds box = KARVO_GetBounds::GetBounds(*renderer->transform());
        if (box.size().z > longest) {
            longest = box.size().z;
            radius = box.extents.y;
        }
    }
    // Divides out the car's own vertical scale, because the collider sits under the car: half a
    // height of 0.6 on a car scaled 2 gives 0.3. A scale of zero leaves the radius undivided.
    return carScaleY != 0.0f ? radius / carScaleY : radius;
}

// Writes every collider setting listed here afresh, so an update replaces values tuned by hand on
// the wheel. Only radius, target position and suspension distance differ between callers: creating
// passes 0.3 and 0.1 for the last two, updating 0.5 and 0.3.
void Author(engine::WheelCollider& collider, float radius, float targetPosition, float suspensionDistance) {
    collider.radius = radius;
    collider.suspensionSpring = {80000.0f, 5000.0f, targetPosition};
    collider.suspensionDistance = suspensionDistance;
    collider.forceAppPointDistance = 0.0f;
    collider.mass = 40.0f;
    collider.wheelDampingRate = 1.0f;
    collider.forwardFriction = {0.3f, 1.0f, 0.8f, 0.6f, 1.5f};
    collider.sidewaysFriction = {0.3f, 1.0f, 0.5f, 0.8f, 1.5f};
}

// Needs at least four wheels in WheelModels order; the indices are not checked, and hold because
// that list starts with the four named wheels.
void HandOver(KARVO_CarControllerV3& controller, const std::vector<KARVO_WheelCollider*>& wheels) {
    controller.FrontLeftWheelCollider = wheels[0];
    controller.FrontRightWheelCollider = wheels[1];
    controller.RearLeftWheelCollider = wheels[2];
    controller.RearRightWheelCollider = wheels[3];
    // Emptied first, so that repeated updates don't list the same extra wheels twice.
    controller.ExtraRearWheelsCollider.clear();
    for (std::size_t i = 4; i < wheels.size(); ++i) {
        controller.ExtraRearWheelsCollider.emplace_back(wheels[i]);
    }
}

void ReportMissingModels() {
    engine::Debug::LogError(
        "You haven't choosen your Wheel Models. Please select all of your Wheel Models before "
        "creating Wheel Colliders. Script needs to know their sizes and positions, aye?");
}

} // namespace

// Fetches the settings on first use and keeps them; while the result is null, the next call tries
// again.
KARVO_Settings* KARVO_Core::Settings() {
    if (KARVOSettingsInstance == nullptr) {
        KARVOSettingsInstance = KARVO_Settings::Instance();
    }
    return KARVOSettingsInstance;
}

// Applies the preset selected in the settings and leaves LastVehicleMode alone. It reads the
// stored settings pointer directly rather than through Settings(), so it does nothing until that
// pointer has been filled.
void KARVO_Core::SetBehavior(KARVO_CarControllerV3& controller) {
    const KARVO_Settings* settings = controller.KARVOSettingsInstance;
    if (settings == nullptr) {
        return;
    }
    if (const BehaviorType* preset = settings->selectedBehaviorType()) {
        SetBehaviourValues(controller, *preset);
    }
}

// The mode's numeric value is the preset's index, so the order of the presets must match the enum.
// On null nothing on the controller has changed; LastVehicleMode moves only once a preset is
// found.
const KARVO_Core::BehaviorType* KARVO_Core::SetBehavior(KARVO_CarControllerV3& controller,
                                                        Zentavo::Common::VehicleMode mode) {
    const KARVO_Settings* settings = controller.KARVOSettingsInstance;
    const int index = static_cast<int>(mode);
    const BehaviorType* preset = settings != nullptr ? settings->BehaviorAt(index) : nullptr;
    if (preset == nullptr) {
        engine::Debug::LogError("KARVO_Settings holds no behaviour preset for vehicle mode " +
                                std::to_string(index));
        return nullptr;
    }
    controller.LastVehicleMode = mode;
    SetBehaviourValues(controller, *preset);
    return preset;
}

void KARVO_Core::SetBehaviourValues(KARVO_CarControllerV3& controller, const BehaviorType& preset) {
    controller.steeringHelper = preset.steeringHelper;
    controller.tractionHelper = preset.tractionHelper;
    controller.ABS = preset.ABS;
    controller.ESP = preset.ESP;
    controller.TCS = preset.TCS;
    controller.engineBrakeWhileDrifting = preset.engineBrakeWhileDrifting;
    controller.applyRelativeTorque = preset.applyRelativeTorque;
    controller.applyExternalWheelFrictions = preset.applyExternalWheelFrictions;
    controller.orgSteerAngle = preset.maxSteeringAngle;

    // Clamps start from the kept originals, not from the current values, so switching presets does
    // not accumulate: an original of 5 under a range of 10 to 20 gives 10, and a later range of 1
    // to 4 gives 4, worked out from 5 again.
    controller.highspeedsteerAngle =
        Mathf::Clamp(controller.highspeedsteerAngle_original, preset.highSpeedSteerAngleMinimum,
                     preset.highSpeedSteerAngleMaximum);
    controller.highspeedsteerAngleAtspeed =
        Mathf::Clamp(controller.highspeedsteerAngleAtspeed_original, preset.highSpeedSteerAngleAtspeedMinimum,
                     preset.highSpeedSteerAngleAtspeedMaximum);
    controller.steerHelperAngularVelStrength = Mathf::Clamp(controller.steerHelperAngularVelStrength_original,
                                                            preset.steerHelperAngularVelStrengthMinimum,
                                                            preset.steerHelperAngularVelStrengthMaximum);
    controller.steerHelperLinearVelStrength =
        Mathf::Clamp(controller.steerHelperLinearVelStrength_original,
                     preset.steerHelperLinearVelStrengthMinimum, preset.steerHelperLinearVelStrengthMaximum);
    controller.tractionHelperStrength =
        Mathf::Clamp(controller.tractionHelperStrength_original, preset.tractionHelperStrengthMinimum,
                     preset.tractionHelperStrengthMaximum);
    // Anti-roll has only a lower bound: an original of 1000 stays 1000 under a minimum of 500 and
    // becomes 2500 under a minimum of 2500.
    controller.antiRollFrontHorizontal =
        Mathf::Max(controller.antiRollFrontHorizontal_original, preset.antiRollFrontHorizontalMinimum);
    controller.antiRollRearHorizontal =
        Mathf::Max(controller.antiRollRearHorizontal_original, preset.antiRollRearHorizontalMinimum);

    // No original is kept for the delay, so the current value is clamped: 0.35 under a maximum of
    // 0.2 becomes 0.2, and this call with a larger maximum then leaves it at 0.2.
    controller.gearShiftingDelay =
        Mathf::Clamp(controller.gearShiftingDelay, 0.0f, preset.gearShiftingDelayMaximum);

    // A controller without a body still gets all the values above; only the drag is skipped.
    if (engine::Rigidbody* body = controller.rigid.get()) {
        body->angularDrag = Mathf::Clamp(body->angularDrag, preset.angularDrag, 1.0f);
    }
}

engine::AudioHighPassFilter* KARVO_Core::NewHighPassFilter(engine::AudioSource* source, float frequency,
                                                           int level) {
    // NewAudioSource returns null in the main menu, and its result can be passed straight in here.
    if (source == nullptr) {
        return nullptr;
    }
    auto* filter = source->gameObject()->AddComponent<engine::AudioHighPassFilter>();
    filter->cutoffFrequency = frequency;
    filter->resonanceQ = static_cast<float>(level);
    return filter;
}

engine::AudioLowPassFilter* KARVO_Core::NewLowPassFilter(engine::AudioSource* source, float frequency) {
    if (source == nullptr) {
        return nullptr;
    }
    auto* filter = source->gameObject()->AddComponent<engine::AudioLowPassFilter>();
    filter->cutoffFrequency = frequency;
    return filter;
}

// Callers must expect null, which is the result in the main menu. Each sound gets its own child
// object under one folder shared by the owner's sounds, made on first use and found again by name.
engine::AudioSource* KARVO_Core::NewAudioSource(const std::shared_ptr<engine::AudioMixerGroup>& audioMixer,
                                                engine::GameObject& owner, const std::string& audioName,
                                                float minDistance, float maxDistance, float volume,
                                                const std::shared_ptr<engine::AudioClip>& audioClip,
                                                bool loop, bool playNow, bool destroyAfterFinished) {
    if (IsMainMenuScene()) {
        return nullptr;
    }
    engine::Transform* folder = owner.transform()->Find("All Audio Sources");
    if (folder == nullptr) {
        engine::GameObject* made = engine::GameObject::Create("All Audio Sources", owner.transform());
        made->transform()->SetLocalPosition(engine::Vector3::zero());
        folder = made->transform();
    }
    engine::GameObject* holder = engine::GameObject::Create(audioName, folder);
    holder->transform()->SetPositionAndRotation(owner.transform()->position(), owner.transform()->rotation());

    engine::AudioSource* source = holder->AddComponent<engine::AudioSource>();
    if (audioMixer != nullptr) {
        source->SetOutputAudioMixerGroup(audioMixer);
    }
    source->SetMinDistance(minDistance);
    source->SetMaxDistance(maxDistance);
    source->SetVolume(volume);
    source->SetClip(audioClip);
    source->SetLoop(loop);
    // Both distances at zero ask for a flat sound that ignores position; anything else, such as 5
    // and 50, is fully positional.
    source->SetSpatialBlend(minDistance == 0.0f && maxDistance == 0.0f ? 0.0f : 1.0f);
    if (playNow && source->isLive()) {
        source->Play();
    }
    if (destroyAfterFinished) {
        // The lifetime is one clip length even when looping, and zero without a clip, so the
        // returned pointer must not be kept beyond that.
        engine::Object::Destroy(holder, audioClip != nullptr ? audioClip->length() : 0.0f);
    }
    return source;
}

void KARVO_Core::CreateWheelColliders(KARVO_CarControllerV3& controller) {
    const std::vector<engine::Transform*> models = WheelModels(controller);
    // Checked before anything is created or turned, so a refused car is left untouched.
    if (!AllPresent(models)) {
        ReportMissingModels();
        return;
    }
    engine::Transform* car = controller.transform();
    const engine::Quaternion carRotation = car->rotation();
    // Bounds are measured along the world's axes, so the car is squared to them first; otherwise
    // ModelRadius would not find front to back along z. The real rotation is put back at the end.
    car->SetRotation(engine::Quaternion::identity());

    engine::GameObject* folder = engine::GameObject::Create(WheelCollidersName, car);
    folder->transform()->SetLocalRotation(engine::Quaternion::identity());
    folder->transform()->SetLocalPosition(engine::Vector3::zero());
    folder->transform()->SetLocalScale(engine::Vector3::one());

    std::vector<KARVO_WheelCollider*> made;
    for (engine::Transform* model : models) {
        // The wheel takes its model's name, which is how UpdateWheelColliders finds it later.
        // Models therefore need distinct names, or two of them would lead to the same wheel.
        engine::GameObject* wheel =
            engine::GameObject::Create(model->gameObject()->name, folder->transform());
        wheel->transform()->SetPosition(KARVO_GetBounds::GetBoundsCenter(*model));
        wheel->transform()->SetRotation(car->rotation());
        wheel->transform()->SetLocalScale(engine::Vector3::one());
        Author(*wheel->AddComponent<engine::WheelCollider>(), ModelRadius(*model, car->localScale().y), 0.3f,
               0.1f);
        made.push_back(wheel->AddComponent<KARVO_WheelCollider>());
    }
    HandOver(controller, made);
    car->SetRotation(carRotation);
}

// Refits existing wheels to the current models without creating any, for instance after a model of
// another size is put on.
void KARVO_Core::UpdateWheelColliders(KARVO_CarControllerV3& controller) {
    const std::vector<engine::Transform*> models = WheelModels(controller);
    if (!AllPresent(models)) {
        ReportMissingModels();
        return;
    }
    engine::Transform* car = controller.transform();
    engine::Transform* folder = car->Find(WheelCollidersName);
    if (folder == nullptr) {
        engine::Debug::LogError("\"" + car->gameObject()->name + "\" has no Wheel Colliders to update");
        return;
    }
    const engine::Quaternion carRotation = car->rotation();
    car->SetRotation(engine::Quaternion::identity());
    std::vector<KARVO_WheelCollider*> found;
    for (engine::Transform* model : models) {
        engine::Transform* wheel = folder->Find(model->gameObject()->name);
        engine::WheelCollider* collider =
            wheel != nullptr ? wheel->GetComponent<engine::WheelCollider>() : nullptr;
        KARVO_WheelCollider* kitWheel =
            wheel != nullptr ? wheel->GetComponent<KARVO_WheelCollider>() : nullptr;
        if (collider == nullptr || kitWheel == nullptr) {
            engine::Debug::LogError("no wheel collider named \"" + model->gameObject()->name +
                                    "\" to update");
            // Leaving early must still restore the rotation. Wheels handled before this one keep
            // their new settings, while the controller's references stay as they were, since
            // HandOver is not reached.
            car->SetRotation(carRotation);
            return;
        }
        wheel->SetPosition(KARVO_GetBounds::GetBoundsCenter(*model));
        wheel->SetRotation(car->rotation());
        Author(*collider, ModelRadius(*model, car->localScale().y), 0.5f, 0.3f);
        found.push_back(kitWheel);
    }
    HandOver(controller, found);
    car->SetRotation(carRotation);
}

namespace {

// The holder as the running game loaded it. Only looked up, never loaded here: a scene built
// without the game's start-up (a test ground, a tool) counts as neither menu nor race.
const Zentavo::Common::GlobalVariablesHolder_SO* LoadedGlobalVariables() {
    // The cast yields null both when nothing is registered under the name and when the entry is of
    // another type.
    return dynamic_cast<const Zentavo::Common::GlobalVariablesHolder_SO*>(
        engine::Resources::Registry().Find(Zentavo::Common::GlobalVariablesHolder_SO::ResourceName));
}

} // namespace

// Without a loaded holder the answer is false, so NewAudioSource still creates sounds in such a
// scene.
bool KARVO_Core::IsMainMenuScene() {
    const auto* holder = LoadedGlobalVariables();
    return holder != nullptr && holder->IsMainMenuScene;
}

// Not the opposite of IsMainMenuScene: both are false when no holder is loaded, so neither can be
// inferred from the other.
bool KARVO_Core::IsRaceScene() {
    const auto* holder = LoadedGlobalVariables();
    return holder != nullptr && holder->IsRaceScene;
}
