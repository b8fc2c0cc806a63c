/*
 * Builds the race scene's camera objects in code from one JSON file and hands the results to the
 * registry. Build reads the file, makes the kit camera and the main camera, then one rig and one
 * film controller per race type under a shared parent that stays inactive until they are wired.
 * Each rig section goes through BuildRig, which calls AddView for the single views and, in the
 * drag rig, for the views of a mix. Missing sections arrive as null pointers and give simpler
 * objects, while malformed ones throw and are logged by the nearest catch.
 */
#include "game/race/cameras/RaceCameraRigBuilder.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentJsonReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraStateAnimator.h"
#include "engine/camera/MixingCamera.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/foundation/audio/SoundGroup.h"
#include "game/foundation/audio/SoundPlayer.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/cameras/CameraRigBrainController.h"
#include "game/race/cameras/CameraRigManager.h"
#include "game/race/cameras/CameraRigRaceCamera_Drag.h"
#include "game/race/cameras/CameraRigRaceCamera_Drift.h"
#include "game/race/cameras/CameraRigRaceCamera_Street.h"
#include "game/race/cameras/InGameCameraSpeedVariables.h"
#include "game/race/cameras/InRaceCameraRigCameraSwitcher.h"
#include "game/race/cameras/Layer_Based_Culling.h"
#include "game/race/cinematic/CinematicController.h"
#include "game/vehicle/cameras/KARVO_Camera.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <type_traits>

namespace Zentavo::InGameSystem {

namespace {

using Json = nlohmann::json;
using engine::GameObject;

// The street, drift and drag rigs share this value, so priority alone does not choose between
// them.
constexpr int RigCameraPriority = 10;
// Drawn over the main camera while it is switched on.
constexpr float KitCameraDepth = 1.0f;

// Loads the rig file from the content folder. A document that parses but has an array or a plain
// value at the top is reported against the file's path, since the sections are looked up by key.
Json ReadRigFile() {
    const std::string path =
        engine::Application::contentPath() + "/" + std::string(RaceCameraRigBuilder::RigFileName);
    Json document = engine::ReadContentJsonFile(path);
    if (!document.is_object()) {
        engine::ContentJsonReader(path).Fail("", "not a JSON object");
    }
    return document;
}

// Reads [x, y, z]. A missing element or one that is not a number throws, and the caller's section
// is given up.
engine::Vector3 VectorOf(const Json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
}

// Creates a child object with a virtual camera that follows at a fixed offset. followOffset is
// required and throws when absent; fov falls back to 60.
engine::VirtualCamera* AddView(GameObject& parent, const std::string& name, const Json& data) {
    GameObject* object = GameObject::Create(name, parent.transform());
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    camera->lens.fieldOfView = data.value("fov", 60.0f);
    camera->AddFollowOffset().followOffset = VectorOf(data.at("followOffset"));
    // Only views with a farOffset get the speed component, which is what the switcher later looks
    // for on the live view. The pair holds y and z, in that order: [2.6, -8] raises the far offset
    // to 2.6 and sets it 8 back.
    if (data.contains("farOffset")) {
        auto* speed = object->AddComponent<InGameCameraSpeedVariables>();
        speed->yFollowOffsetFar = data.at("farOffset").at(0).get<float>();
        speed->zFollowOffsetFar = data.at("farOffset").at(1).get<float>();
    }
    return camera;
}

// A rig object carrying the state camera, its animator and the switcher, with one view per state.
template <class Rig> Rig* BuildRig(GameObject& parent, const std::string& name, const Json* data) {
    GameObject* object = GameObject::Create(name, parent.transform());
    // Switch the rig off before adding components, so they are not active while their references
    // are still unset. It is left off on return; this builder does not turn a rig on.
    object->SetActive(false);
    auto* rig = object->AddComponent<Rig>();
    GameObject* stateObject = GameObject::Create(name + " States", object->transform());
    auto* animator = stateObject->AddComponent<engine::CameraStateAnimator>();
    auto* stateCamera = stateObject->AddComponent<engine::StateDrivenCamera>();
    stateCamera->priority = RigCameraPriority;
    stateCamera->animatedTarget = animator;
    auto* switcher = stateObject->AddComponent<InRaceCameraRigCameraSwitcher>();
    // Set both references here, so the switcher's FirstInit finds them filled and does not search
    // for them.
    switcher->animator = animator;
    switcher->stateDrivenCamera = stateCamera;
    rig->inRaceCameraRigCameraSwitcher = switcher;
    GameObject* countdown = GameObject::Create("Countdown 3D", object->transform());
    countdown->SetActive(false);
    rig->countdown3DObjects = countdown;
    // Without a section the rig still has its state camera, switcher and countdown object but no
    // view names, and the switcher then ignores requests to cycle.
    if (data == nullptr) {
        return rig;
    }
    for (const Json& state : data->at("states")) {
        const std::string stateName = state.at("name").get<std::string>();
        // Names are added in file order, and that order is the one the camera button cycles
        // through; index 0 is the first state in the file.
        switcher->inRaceCameraAnimationNames.push_back(stateName);
        if (state.value("mixing", false)) {
            // Resolved at compile time because the mixing members used below are needed only on
            // the drag rig type; the other rigs are built from the same template without having
            // them.
            if constexpr (std::is_same_v<Rig, CameraRigRaceCamera_Drag>) {
                GameObject* mixObject = GameObject::Create(stateName, stateObject->transform());
                auto* mixer = mixObject->AddComponent<engine::MixingCamera>();
                for (const Json& view : data->at("mixing")) {
                    const std::string title = view.at("title").get<std::string>();
                    engine::VirtualCamera* camera = AddView(*mixObject, title, view);
                    camera->AddNoise();
                    // The two lists grow together, so the same index gives a camera and its title
                    // and distance. Keep both additions in the same pass.
                    rig->virtualCameras.emplace_back(camera);
                    rig->dragVirtualCameraSettings.push_back({title, view.at("distance").get<int>()});
                }
                if (mixer->ChildCount() > 0) {
                    // Give the first view full weight so the mix has a picture to show from the
                    // start; the check covers an empty mixing list.
                    mixer->SetWeight(0, 1.0f);
                }
                rig->mixingCamera = mixer;
                if (data->contains("smoothingCurve")) {
                    // Blend speed by the smoothing timer's seconds left: slow right after the
                    // opponent pulls away, back to full speed once the timer has run out.
                    std::vector<engine::Keyframe> keys;
                    for (const Json& key : data->at("smoothingCurve")) {
                        keys.emplace_back(key.at(0).get<float>(), key.at(1).get<float>());
                    }
                    rig->curve = engine::AnimationCurve(std::move(keys));
                    // Start at the curve's value for zero seconds left, which is the full blend
                    // speed, as no smoothing is under way yet.
                    rig->lerpSpeed = rig->curve.Evaluate(0.0f);
                }
                // One instruction ties the state to the mixer as a whole, so to the state camera
                // the blended views count as a single view.
                stateCamera->instructions.push_back({stateName, mixer});
            }
            continue;
        }
        engine::VirtualCamera* view = AddView(*stateObject, stateName, state);
        // The instruction must carry the same name as the entry in the switcher's list, since the
        // switcher plays states by that name.
        stateCamera->instructions.push_back({stateName, view});
    }
    return rig;
}

// The kit's player camera chases the player's car from its spawn, with its lens off: the race
// rigs film the race, and the kit's camera event switches the lens on. Made before the rigs, so
// the rigs' view switchers, subscribing later, answer the camera-mode requests of the track.
void BuildKitCamera() {
    GameObject* object = GameObject::Create("KARVO Camera");
    object->SetActive(false);
    auto* lens = object->AddComponent<engine::Camera>();
    lens->depth = KitCameraDepth;
    // Turn the lens off while the object is still inactive, so activating it below does not put
    // this camera's picture over the main one.
    lens->SetEnabled(false);
    object->AddComponent<KARVO_Camera>();
    object->SetActive(true);
}

// Adds the draw distances to the main camera. The component is added before the values are read,
// so a missing key is logged and the distances not yet read stay at 0, which leaves those layers
// at the far clip plane. The error is caught here to let the rest of the cameras be built.
void AddLayerCulling(GameObject& cameraObject, const Json& data) {
    try {
        auto* culling = cameraObject.AddComponent<Layer_Based_Culling>();
        culling->cullRoad = data.at("cullRoad").get<float>();
        culling->cullFoliage = data.at("cullFoliage").get<float>();
        culling->cullNear = data.at("cullNear").get<float>();
        culling->cullMid = data.at("cullMid").get<float>();
        culling->cullFar = data.at("cullFar").get<float>();
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "race camera layer cull distances");
    }
}

// The sound the opening film starts with, played flat through the race sounds' mixer group.
void AddStartSound(CinematicController& controller, const Json& data) {
    try {
        Common::SoundGroup sound;
        // Read the clip, length and frequency before adding the audio source, so a section lacking
        // one of them adds no component. volume is optional and defaults to 1.
        sound.clip = data.at("clip").get<std::string>();
        sound.length = data.at("length").get<float>();
        sound.frequency = data.at("frequency").get<float>();
        sound.volume = data.value("volume", 1.0f);
        auto* source = controller.gameObject()->AddComponent<engine::AudioSource>();
        source->SetClip(Common::SoundPlayer::ClipFor(sound));
        source->SetVolume(sound.volume);
        // A blend of 0 plays the sound without position, so its loudness does not depend on where
        // the controller stands.
        source->SetSpatialBlend(0.0f);
        source->SetOutputAudioMixerGroup(
            Common::SoundPlayer::FindMixerGroup(data.at("mixerGroup").get<std::string>()));
        // Hand the source over last: if the mixer group entry is missing, the error is logged and
        // the controller is left without a start sound.
        controller.raceStartAudioSource = source;
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "race film start sound");
    }
}

// Makes one film controller on the shared brain. Each controller gets an audio source of its own,
// though the three are described by the same file section; a null startSound simply leaves the
// source unset.
CinematicController* BuildCinematicController(GameObject& parent, const std::string& name,
                                              engine::CameraBrain* brain, const Json* startSound) {
    GameObject* object = GameObject::Create(name, parent.transform());
    auto* controller = object->AddComponent<CinematicController>();
    controller->cameraRigBrain = brain;
    if (startSound != nullptr) {
        AddStartSound(*controller, *startSound);
    }
    return controller;
}

} // namespace

// Must run with a registry that is ready to take the manager and the brain controller, which are
// stored at the end. The returned manager is the same one the registry receives.
CameraRigManager* RaceCameraRigBuilder::Build(ReferenceManager_RacingSystem& registry) {
    Json rigs;
    try {
        rigs = ReadRigFile();
    } catch (const std::exception& error) {
        // After a failed read the document stays a JSON null, so each section lookup below answers
        // nullptr and the rigs are built without views.
        engine::Debug::LogException(error, "race camera rigs");
    }
    // Answers a pointer into the document, valid only while rigs lives and is not changed; the
    // objects built from it copy the values out.
    auto section = [&rigs](const char* key) -> const Json* {
        return rigs.is_object() && rigs.contains(key) ? &rigs.at(key) : nullptr;
    };

    BuildKitCamera();
    GameObject* mainCameraObject = GameObject::Create("Main Camera");
    mainCameraObject->tag = "MainCamera";
    mainCameraObject->AddComponent<engine::Camera>();
    if (const Json* culling = section("layerCulling")) {
        AddLayerCulling(*mainCameraObject, *culling);
    }
    auto* brain = mainCameraObject->AddComponent<engine::CameraBrain>();
    // Manual stops the brain from updating by itself; the race code drives it through the brain
    // controller.
    brain->updateMethod = engine::CameraBrain::UpdateMethod::Manual;

    GameObject* camerasObject = GameObject::Create("Race Cameras");
    // Keep the parent inactive while the rigs and controllers are built under it, so their
    // components do not start before the manager's fields are filled.
    camerasObject->SetActive(false);
    auto* brainController = camerasObject->AddComponent<CameraRigBrainController>();
    brainController->cameraRigBrain = brain;
    auto* manager = camerasObject->AddComponent<CameraRigManager>();
    try {
        manager->_cameraRigRaceCameraStreet =
            BuildRig<CameraRigRaceCamera_Street>(*camerasObject, "Street Rig", section("street"));
        manager->_cameraRigRaceCameraDrift =
            BuildRig<CameraRigRaceCamera_Drift>(*camerasObject, "Drift Rig", section("drift"));
        manager->_cameraRigRaceCameraDrag =
            BuildRig<CameraRigRaceCamera_Drag>(*camerasObject, "Drag Rig", section("drag"));
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "race camera rigs");
    }
    // One section serves the three film controllers.
    const Json* startSound = section("filmStartSound");
    manager->streetRaceTrackCinematicController =
        BuildCinematicController(*camerasObject, "Street Race Start", brain, startSound);
    manager->dragRaceTrackCinematicController =
        BuildCinematicController(*camerasObject, "Drag Race Start", brain, startSound);
    manager->driftRaceTrackCinematicController =
        BuildCinematicController(*camerasObject, "Drift Race Start", brain, startSound);
    // Everything under the parent is wired now, so it can go live; the rigs themselves stay off
    // until one is switched on.
    camerasObject->SetActive(true);

    registry.cameraRigManager = manager;
    registry.cameraRigBrainController = brainController;
    return manager;
}

} // namespace Zentavo::InGameSystem
