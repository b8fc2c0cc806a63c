/*
 * Reads a scene's layout file and builds the room under one inactive root, which is woken when all
 * parts are in place and destroyed when a step throws. The car and customization prefabs are
 * registered before the room's objects are made. The orbit camera follows a target placed relative
 * to the car's spot and starts at the default angles, with or without the player's controls.
 * Putting a car on the spot is a separate step, for callers that already have the car.
 */
#include "game/shell/scenes/ShowRoomBuilder.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentJsonReader.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/catalogue/customization/CustomizationModelPrefabs.h"
#include "game/catalogue/garage/GarageSceneBuilder.h"
#include "game/catalogue/garage/TouchDetectionManager.h"
#include "game/catalogue/garagecameras/FreeLookInput.h"
#include "game/catalogue/garagecameras/FreeLookZoom.h"
#include "game/catalogue/garagecameras/GarageLiveCamera.h"
#include "game/catalogue/garagecameras/StoreCarListSceneCameraPositionSetter.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/events/CameraRigEventManager.h"
#include "game/shell/scenes/SceneDrivers.h"
#include "game/vehicle/templates/RaceCarTemplates.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Zentavo::Managers {

namespace {

using engine::GameObject;
using Json = nlohmann::json;

// The scene's real camera; its brain passes the rig's live camera on to the common hub, where
// the free-look input and zoom pick it up.
void EnsureMainCamera(GameObject& root) {
    // With a main camera already present nothing is added, neither brain nor event bridge, so that
    // camera has to bring its own link to the hub.
    if (engine::Camera::main() != nullptr) {
        return;
    }
    GameObject* object = GameObject::Create("Main Camera", root.transform());
    object->tag = "MainCamera";
    object->AddComponent<engine::Camera>();
    auto* brain = object->AddComponent<engine::CameraBrain>();
    auto* bridge = object->AddComponent<Common::CameraRigEventManager>();
    brain->cameraLive.Subscribe(bridge, &Common::CameraRigEventManager::OnCameraRigCameraLive);
    brain->cameraChanged.Subscribe(bridge, &Common::CameraRigEventManager::OnCameraRigCameraChanged);
}

// The drag input and pinch zoom of the orbit camera, and the setter of its default view.
void AddPlayerCamera(GameObject& root, GameObject& object, const engine::ContentJsonReader& reader,
                     const Json& cameraData) {
    // The setter keeps the default angles for later returns to that view; BuildInto writes the
    // same two numbers into the orbit for the start.
    auto* placer = object.AddComponent<CarSystem::StoreCarListSceneCameraPositionSetter>();
    placer->camDefaultXValue = reader.Number(cameraData, "defaultHorizontal", "/camera");
    placer->camDefaultYValue = reader.Number(cameraData, "defaultVertical", "/camera");
    object.AddComponent<CarSystem::FreeLookInput>();
    // Touch detection sits on the root while the zoom sits on the camera object, so the zoom is
    // handed a function to reach it.
    auto* touches = root.AddComponent<CarSystem::TouchDetectionManager>();
    auto* zoom = object.AddComponent<CarSystem::FreeLookZoom>();
    // The weak reference lets the zoom outlive the detector: once that is gone, it gets a default
    // pinch reading instead of following a dead pointer.
    zoom->touchDetectionManager = [touches = engine::WeakRef<CarSystem::TouchDetectionManager>(touches)] {
        return touches ? touches->Reading() : CarSystem::PinchReading{};
    };
}

// Exceptions from the reader are not handled here; they pass to Build, which drops the whole room.
void BuildInto(GameObject& root, const engine::ContentJsonReader& reader, const Json& layout,
               bool playerCamera) {
    GameObject* floor = GameObject::Create("Floor", root.transform());
    CarSystem::GarageSceneBuilder::AddShape(*floor, reader, reader.Member(layout, "floor", ""), "/floor");

    const Json& spotData = reader.Member(layout, "spot", "");
    // A spot that is already in the scene is reused and moved to the layout's pose. It then stays
    // outside root, which is why the target below is placed from the spot's world position.
    GameObject* spot = GameObject::Find(SceneDrivers::CarSpawnObjectName);
    if (spot == nullptr) {
        spot = GameObject::Create(SceneDrivers::CarSpawnObjectName, root.transform());
    }
    spot->transform()->SetPosition(reader.Vector(spotData, "position", "/spot"));
    // The spot turns about the vertical axis only. Yaw is passed with a fallback of 0, unlike the
    // camera numbers.
    spot->transform()->SetEulerAngles({0.0f, reader.Number(spotData, "yaw", "/spot", 0.0f), 0.0f});
    GameObject* mark = GameObject::Create("Mark", spot->transform());
    const Json& markData = reader.Member(layout, "spotMark", "");
    // A local position, so the mark moves and turns with the spot.
    mark->transform()->SetLocalPosition(reader.Vector(markData, "position", "/spotMark"));
    CarSystem::GarageSceneBuilder::AddShape(*mark, reader, markData, "/spotMark");
    GameObject* target = GameObject::Create(ShowRoomBuilder::CameraTargetObjectName, root.transform());
    // The offset is added in world space and does not turn with the yaw: a spot at (2, 0, 1) with
    // offset (0, 1, 0) puts the target at (2, 1, 1) at any yaw.
    target->transform()->SetPosition(spot->transform()->position() +
                                     reader.Vector(layout, "cameraTarget", ""));

    EnsureMainCamera(root);

    const Json& cameraData = reader.Member(layout, "camera", "");
    GameObject* object = GameObject::Create(ShowRoomBuilder::CameraObjectName, root.transform());
    object->tag = CarSystem::orbitalCameraName;
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    camera->lens.fieldOfView = reader.Number(cameraData, "fieldOfView", "/camera");
    camera->SetFollow(target->transform());
    camera->SetLookAt(target->transform());
    engine::CameraOrbit& orbit = camera->AddOrbit();
    orbit.radius = reader.Number(cameraData, "radius", "/camera");
    // The first frame already shows the default view.
    orbit.horizontalAxis.Value = reader.Number(cameraData, "defaultHorizontal", "/camera");
    orbit.verticalAxis.Value = reader.Number(cameraData, "defaultVertical", "/camera");
    // Without player controls the camera still has its orbit, target and starting angles; it just
    // gets no setter, drag input or zoom.
    if (playerCamera) {
        AddPlayerCamera(root, *object, reader, cameraData);
    }
}

// The shown car is a race car model, and it wears its customization pieces, which load by
// address too.
void RegisterCarTemplates() {
    // One address stands for the whole set: if this street car is registered, the other car
    // prefabs are taken to be registered too.
    if (!engine::Addressables::IsPrefabRegistered(
            Vehicle::RaceCarTemplates::Address(Common::RaceType::STREET, true))) {
        Vehicle::RaceCarTemplates::RegisterPrefabs();
    }
    const std::vector<std::string> pieces = CarSystem::CustomizationModelPrefabs::Addresses();
    // The first piece stands for all of them. The empty check must come first, because front() on
    // an empty vector is undefined.
    if (!pieces.empty() && !engine::Addressables::IsPrefabRegistered(pieces.front())) {
        CarSystem::CustomizationModelPrefabs::RegisterPrefabs();
    }
}

} // namespace

void ShowRoomBuilder::Build(std::string_view sceneName, bool playerCamera) {
    // For the scene "CarUnlockScene" this gives <content path>/cameras/CarUnlockScene.json.
    const std::string path =
        engine::Application::contentPath() + "/cameras/" + std::string(sceneName) + ".json";
    GameObject* root = GameObject::Create(RootObjectName);
    // Wired while asleep, so every component wakes with its references in place.
    root->SetActive(false);
    try {
        const Json layout = engine::ReadContentJsonFile(path);
        // An array or a bare number is valid JSON but has no named members, so it is turned down
        // before any part is looked up.
        if (!layout.is_object()) {
            engine::ContentJsonReader(path).Fail("", "not a JSON object");
        }
        // Comes after the file has been read, so an unreadable layout registers nothing; an error
        // later in BuildInto leaves the prefabs registered.
        RegisterCarTemplates();
        BuildInto(*root, engine::ContentJsonReader(path), layout, playerCamera);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "show room");
        // The root has not been activated yet, so the parts under it are removed before the room
        // was ever shown.
        engine::Object::DestroyImmediate(root);
        return;
    }
    root->SetActive(true);
}

void ShowRoomBuilder::StandOnSpot(engine::GameObject& car, engine::Transform* spot) {
    // Goes through all the bodies found in the car's hierarchy, since one left dynamic could still
    // fall or be pushed away from the rest.
    for (auto* body : car.GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->isKinematic = true;
        body->useGravity = false;
    }
    // With a null spot the car keeps its parent, but its bodies have already been made still.
    if (spot != nullptr) {
        car.transform()->SetParent(spot, true);
    }
}

} // namespace Zentavo::Managers
