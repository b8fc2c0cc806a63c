/*
 * Builds a show room with a player-controlled orbit camera from one fixed layout file. Everything
 * new hangs under a root that stays inactive until the work is done, and an exception at any step
 * ends in one handler that logs it and destroys that root. Prefabs for the car and its pieces are
 * registered first, then come the floor, the car's spot, the camera target and the cameras. The
 * default angles are stored in the view setter and copied from there to the orbit, so the opening
 * view and the view it returns to agree.
 */
#include "game/shell/scenes/StoreCarListSceneBuilder.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentJsonReader.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/catalogue/customization/CustomizationModelPrefabs.h"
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

// Gives an object a mesh of the size in the layout and a plain colour. The at argument is the JSON
// path of the data, which lets the reader name the place of an error.
void AddShape(GameObject& object, const engine::ContentJsonReader& reader, const Json& data,
              const std::string& at) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->size = reader.Vector(data, "size", at);
    const Json& colour = reader.Member(data, "color", at);
    // Each shape gets a material of its own, so colouring the floor does not recolour the mark.
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    // Four numbers are required. With [0.2, 0.2, 0.2] the call at(3) throws, and Build gives up
    // the room; entries past the fourth are ignored.
    material->SetMainColor({colour.at(0).get<float>(), colour.at(1).get<float>(), colour.at(2).get<float>(),
                            colour.at(3).get<float>()});
    renderer->SetSharedMaterial(std::move(material));
}

// The scene's real camera; its brain passes the rig's live camera on to the common hub, where
// the free-look input and zoom pick it up.
void EnsureMainCamera(GameObject& root) {
    // An existing main camera is left as it is, without the brain and bridge made below.
    if (engine::Camera::main() != nullptr) {
        return;
    }
    GameObject* object = GameObject::Create("Main Camera", root.transform());
    object->tag = "MainCamera";
    object->AddComponent<engine::Camera>();
    auto* brain = object->AddComponent<engine::CameraBrain>();
    auto* bridge = object->AddComponent<Common::CameraRigEventManager>();
    // Both events go to the bridge on the same object, so the sender and the receiver share one
    // lifetime.
    brain->cameraLive.Subscribe(bridge, &Common::CameraRigEventManager::OnCameraRigCameraLive);
    brain->cameraChanged.Subscribe(bridge, &Common::CameraRigEventManager::OnCameraRigCameraChanged);
}

void BuildInto(GameObject& root, const engine::ContentJsonReader& reader, const Json& layout) {
    GameObject* floor = GameObject::Create("Floor", root.transform());
    AddShape(*floor, reader, reader.Member(layout, "floor", ""), "/floor");

    const Json& spotData = reader.Member(layout, "spot", "");
    // Looked up by name first, so that a spot made elsewhere in the scene is reused rather than
    // doubled. Only a spot made here belongs to root.
    GameObject* spot = GameObject::Find(SceneDrivers::CarSpawnObjectName);
    if (spot == nullptr) {
        spot = GameObject::Create(SceneDrivers::CarSpawnObjectName, root.transform());
    }
    spot->transform()->SetPosition(reader.Vector(spotData, "position", "/spot"));
    // Pitch and roll are set to 0, which keeps the spot level; yaw falls back to 0.
    spot->transform()->SetEulerAngles({0.0f, reader.Number(spotData, "yaw", "/spot", 0.0f), 0.0f});
    // Parented to the spot and given no position of its own, so the mark stays at its parent's
    // default local place.
    GameObject* mark = GameObject::Create("Mark", spot->transform());
    AddShape(*mark, reader, reader.Member(layout, "spotMark", ""), "/spotMark");
    GameObject* target =
        GameObject::Create(StoreCarListSceneBuilder::CameraTargetObjectName, root.transform());
    // Spot position plus a world-space offset: (1, 0, 3) and (0, 0.5, 0) give (1, 0.5, 3). The
    // spot must have its final position by now, as the target is not its child and does not follow
    // it.
    target->transform()->SetPosition(spot->transform()->position() +
                                     reader.Vector(layout, "cameraTarget", ""));

    EnsureMainCamera(root);

    // The orbit camera with what drives it on its own object: the default-view setter, the drag
    // input and the pinch zoom (the scene's driver calls them, see SceneDrivers).
    const Json& cameraData = reader.Member(layout, "camera", "");
    GameObject* object = GameObject::Create(StoreCarListSceneBuilder::CameraObjectName, root.transform());
    object->tag = CarSystem::orbitalCameraName;
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    camera->lens.fieldOfView = reader.Number(cameraData, "fieldOfView", "/camera");
    // Follow and look-at share one target, so the camera circles the very point it faces.
    camera->SetFollow(target->transform());
    camera->SetLookAt(target->transform());
    engine::CameraOrbit& orbit = camera->AddOrbit();
    orbit.radius = reader.Number(cameraData, "radius", "/camera");
    auto* placer = object->AddComponent<CarSystem::StoreCarListSceneCameraPositionSetter>();
    // Both angles must be read before the orbit's axes are set from them below.
    placer->camDefaultXValue = reader.Number(cameraData, "defaultHorizontal", "/camera");
    placer->camDefaultYValue = reader.Number(cameraData, "defaultVertical", "/camera");
    // The first frame already shows the default view.
    orbit.horizontalAxis.Value = placer->camDefaultXValue;
    orbit.verticalAxis.Value = placer->camDefaultYValue;
    object->AddComponent<CarSystem::FreeLookInput>();
    // The detector lives on root and the zoom on the camera object; the function set below is
    // their link.
    auto* touches = root.AddComponent<CarSystem::TouchDetectionManager>();
    auto* zoom = object->AddComponent<CarSystem::FreeLookZoom>();
    // Captured weakly: if the detector is destroyed before the zoom, the zoom reads a default
    // PinchReading.
    zoom->touchDetectionManager = [touches = engine::WeakRef<CarSystem::TouchDetectionManager>(touches)] {
        return touches ? touches->Reading() : CarSystem::PinchReading{};
    };
}

// The show room's car is a race car model, and it wears its customization pieces, which load by
// address too.
void RegisterCarTemplates() {
    // Checks a single street car address and takes it to speak for all the car prefabs, so a
    // second visit to the scene does not register them again.
    if (!engine::Addressables::IsPrefabRegistered(
            Vehicle::RaceCarTemplates::Address(Common::RaceType::STREET, true))) {
        Vehicle::RaceCarTemplates::RegisterPrefabs();
    }
    const std::vector<std::string> pieces = CarSystem::CustomizationModelPrefabs::Addresses();
    // Again one address speaks for the set. With no pieces at all there is nothing to register,
    // and the empty check keeps front() from being called on an empty vector.
    if (!pieces.empty() && !engine::Addressables::IsPrefabRegistered(pieces.front())) {
        CarSystem::CustomizationModelPrefabs::RegisterPrefabs();
    }
}

} // namespace

void StoreCarListSceneBuilder::Build() {
    const std::string path = engine::Application::contentPath() + "/" + std::string(LayoutFileName);
    // Made outside the try block, so the handler has the root to destroy however early the failure
    // comes.
    GameObject* root = GameObject::Create(RootObjectName);
    // Wired while asleep, so every component wakes with its references in place.
    root->SetActive(false);
    try {
        const Json layout = engine::ReadContentJsonFile(path);
        // Stops a file that parses but holds, say, a list, before its members are asked for.
        if (!layout.is_object()) {
            engine::ContentJsonReader(path).Fail("", "not a JSON object");
        }
        // Registered once the file is known to hold an object; a later failure in BuildInto does
        // not undo it.
        RegisterCarTemplates();
        BuildInto(*root, engine::ContentJsonReader(path), layout);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "show room");
        // Removes the unfinished parts under root at once. Returning here also keeps the destroyed
        // root from being activated below.
        engine::Object::DestroyImmediate(root);
        return;
    }
    // Wakes the room in one go, with the camera's target, default angles and touch link already
    // set.
    root->SetActive(true);
}

} // namespace Zentavo::Managers
