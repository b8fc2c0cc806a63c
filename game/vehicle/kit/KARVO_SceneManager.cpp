/*
 * Keeps the scene-wide state of the kit: one manager, the player's car and the cameras, all held
 * through weak references. A spawn event fills the player slot and looks for missing cameras, and
 * the operations on the player's car or camera then work through those references. Preset and
 * controller changes go the other way: they are written to the shared settings first and then
 * announced through static events, so they need no manager in the scene.
 */
#include "game/vehicle/kit/KARVO_SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/vehicle/cameras/KARVO_Camera.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"

// Looks in three steps: the remembered manager, one already in the scene, then a new one. Because
// the last step creates an object, calling this merely to test for a manager has a side effect.
KARVO_SceneManager* KARVO_SceneManager::Instance() {
    if (KARVO_SceneManager* existing = instance.get()) {
        return existing;
    }
    if (KARVO_SceneManager* found = engine::Object::FindObjectOfType<KARVO_SceneManager>()) {
        instance = found;
        return found;
    }
    KARVO_SceneManager* made =
        engine::GameObject::Create("_KARVOSceneManager")->AddComponent<KARVO_SceneManager>();
    instance = made;
    return made;
}

void KARVO_SceneManager::Awake() {
    // The first manager to register stays the instance; a later one still listens for spawns but
    // does not take its place.
    if (!instance) {
        instance = this;
    }
    const KARVO_Settings* settings = Settings();
    if (settings != nullptr && settings->overrideFPS) {
        engine::Application::SetTargetFrameRate(settings->maxFPS);
    }
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Subscribe(this, &KARVO_SceneManager::OnPlayerSpawned);
    FindCameras();
}

void KARVO_SceneManager::FindCameras() {
    // Only an empty reference is searched for, so a camera set earlier is kept until it is gone.
    if (!activePlayerCamera) {
        activePlayerCamera = engine::Object::FindObjectOfType<KARVO_Camera>();
    }
    if (!activeMainCamera) {
        activeMainCamera = engine::Camera::main();
    }
}

void KARVO_SceneManager::OnDestroy() {
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Unsubscribe(this, &KARVO_SceneManager::OnPlayerSpawned);
    // Only the registered manager clears the reference, so destroying a duplicate leaves the real
    // one reachable.
    if (instance.get() == this) {
        instance.reset();
    }
}

void KARVO_SceneManager::OnPlayerSpawned(KARVO_CarControllerV3* controller) {
    // While the flag is on, each spawned car takes the player slot, so the latest spawn holds it.
    if (registerFirstVehicleAsPlayer && controller != nullptr) {
        activePlayerVehicle = controller;
    }
    FindCameras();
}

void KARVO_SceneManager::BehaviourChanged(KARVO_CarControllerV3* controller, const BehaviorType* preset) {
    if (OnBehaviourChanged.HasListeners()) {
        OnBehaviourChanged.Raise(controller, preset);
    }
}

void KARVO_SceneManager::SetBehavior(int index) {
    if (KARVO_Settings* settings = KARVO_Settings::Instance()) {
        // The index counts only while this switch is on; without it selectedBehaviorType returns
        // nullptr. Both are stored before the event is raised, because listeners read the settings
        // when they re-apply the preset.
        settings->overrideBehavior = true;
        settings->behaviorSelectedIndex = index;
    }
    OnBehaviorChanged.Raise();
}

void KARVO_SceneManager::SetController(int index) {
    if (KARVO_Settings* settings = KARVO_Settings::Instance()) {
        settings->controllerSelectedIndex = index;
        // The raw index is stored in any case, but the enum changes only for a value up to Custom;
        // -1 leaves controllerType as it was.
        if (index >= 0 && index <= static_cast<int>(KARVO_Settings::ControllerType::Custom)) {
            settings->controllerType = static_cast<KARVO_Settings::ControllerType>(index);
        }
    }
    OnControllerChanged.Raise();
}

void KARVO_SceneManager::RegisterPlayer(KARVO_CarControllerV3& controller) {
    activePlayerVehicle = &controller;
}

void KARVO_SceneManager::RegisterPlayer(KARVO_CarControllerV3& controller, bool isControllable) {
    activePlayerVehicle = &controller;
    controller.SetCanControl(isControllable);
}

void KARVO_SceneManager::RegisterPlayer(KARVO_CarControllerV3& controller, bool isControllable,
                                        bool engineState) {
    RegisterPlayer(controller, isControllable);
    // Stopping takes effect at once and drops the fuel input too, whereas starting goes through
    // the delayed start and is skipped for an engine already running.
    if (!engineState) {
        controller.engineRunning = false;
        controller.fuelInput = 0.0f;
    } else if (!controller.engineRunning) {
        controller.StartEngineDelayed();
    }
}

void KARVO_SceneManager::DeRegisterPlayer() {
    activePlayerVehicle.reset();
}

void KARVO_SceneManager::ChangeCamera() {
    KARVO_Camera* camera = activePlayerCamera.get();
    if (camera == nullptr) {
        return;
    }
    // Any mode other than TPS leads back to TPS, so a camera in a third mode joins the cycle
    // there.
    const KARVO_Camera::CameraMode next = camera->cameraMode == KARVO_Camera::CameraMode::TPS
                                              ? KARVO_Camera::CameraMode::ORBIT
                                              : KARVO_Camera::CameraMode::TPS;
    camera->ChangeCameraMode(KARVO_Camera::ModeName(next));
}

void KARVO_SceneManager::Transport(const engine::Vector3& position, const engine::Quaternion& rotation) {
    KARVO_CarControllerV3* car = activePlayerVehicle.get();
    if (car == nullptr) {
        return;
    }
    // The pose is given to both the transform and the body so that the two agree, and both
    // velocities are cleared so the car does not carry its old motion to the new place.
    car->transform()->SetPositionAndRotation(position, rotation);
    if (engine::Rigidbody* body = car->GetComponent<engine::Rigidbody>()) {
        body->SetPosition(position);
        body->SetRotation(rotation);
        body->SetVelocity(engine::Vector3::zero());
        body->SetAngularVelocity(engine::Vector3::zero());
    }
}
