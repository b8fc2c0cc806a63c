/*
 * Turns the layout file into a tree of objects under one garage root. Build loads the file, makes
 * sure the prefabs are registered and hands the layout to BuildInto, which wires everything while
 * the root is inactive. Spots come before the camera rig, because the rig makes an orbit camera
 * for each spot and uses the spot's name as the camera state. An exception from any step ends in
 * Build, which logs it and destroys the root with all that hangs under it; the main camera stands
 * outside that root and stays.
 */
#include "game/catalogue/garage/GarageSceneBuilder.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentJsonReader.h"
#include "engine/assets/Resources.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/CameraStateAnimator.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/Garage_SO.h"
#include "game/catalogue/customization/CustomizationModelPrefabs.h"
#include "game/catalogue/garage/AnimationStateController.h"
#include "game/catalogue/garage/GarageSceneDriver.h"
#include "game/catalogue/garage/InstantiateCarsInGarage.h"
#include "game/catalogue/garage/InstantiatePosHolder.h"
#include "game/catalogue/garage/TouchDetectionManager.h"
#include "game/catalogue/snapshots/GarageCarSnapshots.h"
#include "game/catalogue/garagecameras/CustomizationCamValueSetter.h"
#include "game/catalogue/garagecameras/FreeLookInput.h"
#include "game/catalogue/garagecameras/FreeLookZoom.h"
#include "game/catalogue/garagecameras/GarageCameraRigStateMachineController.h"
#include "game/catalogue/garagecameras/GarageCinematicCamSetter.h"
#include "game/catalogue/garagecameras/GarageCinematicController.h"
#include "game/catalogue/garagecameras/GarageCinematicDriver.h"
#include "game/catalogue/garagecameras/GarageIdleRotationController.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/events/CameraRigEventManager.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"
#include "game/vehicle/templates/RaceCarTemplates.h"
#include "game/vehicle/templates/VehicleLayers.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Zentavo::CarSystem {

namespace {

using engine::GameObject;
using Json = nlohmann::json;

// BuildRig walks this list and uses each enum name twice: as the rig's state name and as the key
// under "views" in the layout. A type added here therefore needs a view of the same name in the
// file.
constexpr Common::CustomizationType CustomizationStates[] = {
    Common::CustomizationType::BodyColor, Common::CustomizationType::Rim,
    Common::CustomizationType::RimColor,  Common::CustomizationType::Spoiler,
    Common::CustomizationType::Caliper,   Common::CustomizationType::Window,
    Common::CustomizationType::Decal,     Common::CustomizationType::Camber,
    Common::CustomizationType::Neon};

// The cinematic cameras never win the brain on their own: only a playing cinematic shows them.
constexpr int CinematicCameraPriority = 0;
constexpr const char* CinematicCameraTrackName = "Garage Cinematic";
constexpr const char* NextCinematicSignal = "NextCinematic";
// The shell's UI canvas, hidden while a cinematic plays.
constexpr const char* ShellCanvasName = "Canvas";

// Puts the collider on a child object of its own, so the layer is set on the box alone and the
// spot object keeps the layer it had.
engine::BoxCollider* AddSpotBox(GameObject& spot, const char* name, const engine::ContentJsonReader& reader,
                                const Json& data, const std::string& at, int layer) {
    GameObject* object = GameObject::Create(name, spot.transform());
    object->layer = layer;
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->center = reader.Vector(data, "center", at);
    box->size = reader.Vector(data, "size", at);
    return box;
}

// Creates one object per "spots" entry and records it in the returned holder, which the rig, the
// cinematics, the snapshots and the scene driver all use to find the spots.
InstantiatePosHolder* BuildSpots(GameObject& garage, const engine::ContentJsonReader& reader,
                                 const Json& layout) {
    auto* holder = garage.AddComponent<InstantiatePosHolder>();
    // This has to run before BuildInto looks up the same layer name for the animation states'
    // mask.
    const int layer = Vehicle::VehicleLayers::Ensure(GarageSceneBuilder::SpotLayerName);
    reader.Each(layout, "spots", "", [&](const Json& data, const std::string& at) {
        const std::string name = reader.Text(data, "name", at);
        GameObject* object = GameObject::Create(name, garage.transform());
        object->transform()->SetPosition(reader.Vector(data, "position", at));
        // Only the turn about the vertical axis comes from the file; an entry without "yaw" gets
        // 0.
        object->transform()->SetEulerAngles({0.0f, reader.Number(data, "yaw", at, 0.0f), 0.0f});
        auto* spot = object->AddComponent<InstantiatePosID>();
        spot->instantiatePosIndexName = name;
        // The box sizes are read from the top of the layout, not from the spot's own entry, so
        // every spot has the same two boxes. That is also why the error path is a fixed
        // "/spotBoxBottom" instead of the entry's path.
        spot->boxColliderBottom =
            AddSpotBox(*object, "Bottom Box", reader, reader.Member(layout, "spotBoxBottom", ""),
                       "/spotBoxBottom", layer);
        spot->boxColliderTop = AddSpotBox(*object, "Top Box", reader, reader.Member(layout, "spotBoxTop", ""),
                                          "/spotBoxTop", layer);
        GameObject* mark = GameObject::Create("Mark", object->transform());
        GarageSceneBuilder::AddShape(*mark, reader, reader.Member(layout, "spotMark", ""), "/spotMark");
        holder->instantiatePosIdList.emplace_back(spot);
    });
    return holder;
}

// Makes a camera that circles its target at the given radius. The orbit's angles are left at their
// defaults, and a caller that needs others sets them afterwards through Orbit(), as the upgrade
// camera does.
engine::VirtualCamera* AddRigCamera(GameObject& rig, const std::string& name, const char* tag, float radius) {
    GameObject* object = GameObject::Create(name, rig.transform());
    object->tag = tag;
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    camera->AddOrbit().radius = radius;
    return camera;
}

// The rig: an orbit camera per spot, named after it, one customization camera for every
// customization state and the upgrade camera.
engine::StateDrivenCamera* BuildRig(GameObject& garage, const InstantiatePosHolder& holder,
                                    const engine::ContentJsonReader& reader, const Json& layout,
                                    AnimationStateController& states) {
    // The animator and the rig share one object, and the rig reads its state from that animator.
    // Each instruction added below pairs a state name with the camera to show in that state.
    GameObject* object = GameObject::Create("CameraRig", garage.transform());
    auto* animator = object->AddComponent<engine::CameraStateAnimator>();
    auto* rig = object->AddComponent<engine::StateDrivenCamera>();
    rig->animatedTarget = animator;
    const float radius = reader.Number(layout, "orbitRadius", "");
    // The state is the bare spot name, while the object gets a prefix: a spot called "A" gives a
    // camera object "Orbit A" and a state "A". Renaming a spot in the file renames its state as
    // well.
    for (InstantiatePosID* spot : holder.Spots()) {
        engine::VirtualCamera* orbit = AddRigCamera(*object, "Orbit " + spot->instantiatePosIndexName,
                                                    AnimationStateController::orbitalCameraName, radius);
        rig->instructions.push_back({spot->instantiatePosIndexName, orbit});
    }
    GameObject* custom = GameObject::Create("Customization", object->transform());
    custom->tag = AnimationStateController::CustomizationCameraName;
    auto* freeLook = custom->AddComponent<engine::FreeLookCamera>();
    const Json& customData = reader.Member(layout, "customizationCamera", "");
    freeLook->lens.fieldOfView = reader.Number(customData, "fieldOfView", "/customizationCamera");
    // Top, middle and bottom rings, each [height, radius] around the spot.
    const Json& rings = reader.Array(customData, "rings", "/customizationCamera");
    // The loop below runs over the camera's own rings, so without this check a fourth ring in the
    // file would be dropped without a word.
    if (rings.size() != freeLook->orbits.size()) {
        reader.Fail("/customizationCamera/rings", "expected three [height, radius] rings");
    }
    for (std::size_t i = 0; i < freeLook->orbits.size(); ++i) {
        const Json& ring = rings.at(i);
        // The order of the tests matters: the entry must be an array of two before its elements
        // are looked at, and both must be numbers before they are converted. An entry [1.5, 4]
        // then gives height 1.5 and radius 4.
        if (!ring.is_array() || ring.size() != 2 || !ring.at(0).is_number() || !ring.at(1).is_number()) {
            reader.Fail("/customizationCamera/rings/" + std::to_string(i), "expected [height, radius]");
        }
        freeLook->orbits.at(i) = {ring.at(0).get<float>(), ring.at(1).get<float>()};
    }
    // Where the camera stands for each customization: turned (degrees), between the rings (0 to 1)
    // and zoomed, set as the state is entered.
    const Json& views = reader.Member(customData, "views", "/customizationCamera");
    // All customization states lead to the same free-look camera, so going from one to another
    // does not change the camera. What differs is the setter added for each type, which holds that
    // type's angles and field of view.
    for (const Common::CustomizationType type : CustomizationStates) {
        const std::string typeName(Common::EnumName(type));
        rig->instructions.push_back({typeName, freeLook});
        const std::string at = "/customizationCamera/views/" + typeName;
        const Json& view = reader.Member(views, typeName, "/customizationCamera/views");
        auto* setter = custom->AddComponent<CustomizationCamValueSetter>();
        setter->customizationType = type;
        setter->xCamValue = reader.Number(view, "x", at);
        setter->yCamValue = reader.Number(view, "y", at);
        setter->camFieldOfView = reader.Number(view, "fieldOfView", at);
    }
    const Json& upgradeData = reader.Member(layout, "upgradeCamera", "");
    engine::VirtualCamera* upgrade =
        AddRigCamera(*object, "Upgrade", "Untagged", reader.Number(upgradeData, "radius", "/upgradeCamera"));
    // Orbit() can be used straight away because AddRigCamera has just added the orbit.
    upgrade->Orbit()->horizontalAxis.Value = reader.Number(upgradeData, "horizontal", "/upgradeCamera");
    upgrade->Orbit()->verticalAxis.Value = reader.Number(upgradeData, "vertical", "/upgradeCamera");
    // The state name comes from the controller, so the AnimationStateController must exist before
    // the rig is built.
    rig->instructions.push_back({states.upgradeStateName, upgrade});
    states.cameraRigStateDrivenCamera = rig;
    states.upgradeCamera = upgrade;
    states.animator = animator;
    return rig;
}

// A curve of [time, value] keys with flat tangents.
engine::AnimationCurve ReadCurve(const engine::ContentJsonReader& reader, const Json& data, const char* key,
                                 const std::string& at) {
    // Keys are added in file order, and each is checked for its shape before conversion, so a bad
    // entry is reported with its own path. For example [[0, 0], [1, 20]] gives a curve with two
    // keys, 0 at time 0 and 20 at time 1.
    engine::AnimationCurve curve;
    reader.Each(data, key, at, [&](const Json& entry, const std::string& where) {
        if (!entry.is_array() || entry.size() != 2 || !entry.at(0).is_number() || !entry.at(1).is_number()) {
            reader.Fail(where, "expected [time, value]");
        }
        curve.AddKey(entry.at(0).get<float>(), entry.at(1).get<float>());
    });
    return curve;
}

// Reads the delay and both curves into the controller. The end curve [[0, 20], [1, 10], [2, 0]]
// has the three keys required and passes; leave one out and the whole garage build fails.
void ConfigureIdleRotation(GarageIdleRotationController& idle, const engine::ContentJsonReader& reader,
                           const Json& layout) {
    const Json& data = reader.Member(layout, "idleRotation", "");
    idle.idleRotationStartTime = reader.Number(data, "startTime", "/idleRotation");
    idle.idleRotationStartCurve = ReadCurve(reader, data, "startCurve", "/idleRotation");
    idle.idleRotationEndCurve = ReadCurve(reader, data, "endCurve", "/idleRotation");
    // Slowing down rebuilds the end curve's first two keys; the third says when it has stopped.
    if (idle.idleRotationEndCurve.length() < 3) {
        reader.Fail("/idleRotation/endCurve", "needs three keys");
    }
}

// The idle cinematics: cameras placed around the active car's spot and sequences of shots between
// them, each going on to the next cinematic at its end until the player touches the screen.
void BuildCinematics(GameObject& garage, const engine::ContentJsonReader& reader, const Json& layout,
                     InstantiatePosHolder& holder, engine::CameraBrain* brain,
                     Common::MainMenuVariables_SO* menu) {
    GameObject* object = GameObject::Create("Cinematics", garage.transform());
    auto* setter = object->AddComponent<GarageCinematicCamSetter>();
    auto* cinematics = object->AddComponent<GarageCinematicController>();
    cinematics->mainMenuVariables_SO = menu;
    // Name table for the shots below, needed only while building. The cameras must be read before
    // the cinematics, since a shot refers to its camera by name.
    std::vector<std::pair<std::string, engine::VirtualCamera*>> cameras;
    reader.Each(layout, "cinematicCameras", "", [&](const Json& data, const std::string& at) {
        const std::string name = reader.Text(data, "name", at);
        GameObject* cameraObject = GameObject::Create(name, object->transform());
        auto* camera = cameraObject->AddComponent<engine::VirtualCamera>();
        camera->priority = CinematicCameraPriority;
        camera->lens.fieldOfView = reader.Number(data, "fieldOfView", at);
        engine::CameraFollowOffset& offset = camera->AddFollowOffset();
        offset.followOffset = reader.Vector(data, "offset", at);
        // Damping is optional and falls back to 0.
        offset.damping = reader.Number(data, "damping", at, 0.0f);
        setter->carCams.emplace_back(camera);
        cameras.emplace_back(name, camera);
    });
    reader.Each(layout, "cinematics", "", [&](const Json& data, const std::string& at) {
        GameObject* sequence =
            GameObject::Create("Cinematic " + reader.Text(data, "name", at), object->transform());
        auto* director = sequence->AddComponent<engine::CameraDirector>();
        director->duration = reader.Number(data, "duration", at);
        // The signal that starts the next cinematic is placed at the duration, so a duration of 0
        // would put it at the very start of the sequence.
        if (director->duration <= 0.0f) {
            reader.Fail(at + "/duration", "must be above 0");
        }
        engine::CameraTrack track;
        track.name = CinematicCameraTrackName;
        track.boundBrain = brain;
        reader.Each(data, "shots", at, [&](const Json& shotData, const std::string& where) {
            engine::CameraShot shot;
            shot.start = reader.Number(shotData, "start", where);
            shot.end = reader.Number(shotData, "end", where);
            const std::string name = reader.Text(shotData, "camera", where);
            // The search does not stop at the first match, so if two cameras share a name the
            // later one in the file is used.
            for (const auto& [cameraName, camera] : cameras) {
                if (cameraName == name) {
                    shot.camera = camera;
                }
            }
            // Reached with an empty camera when the name matched nothing. Failing here names the
            // shot in the report instead of leaving a shot that shows nothing.
            if (!shot.camera) {
                reader.Fail(where + "/camera", "no cinematic camera named \"" + name + "\"");
            }
            const float blend = reader.Number(shotData, "blendIn", where, 0.0f);
            // A positive "blendIn" eases in over that length, so 1.5 blends for 1.5. Zero, a
            // negative value or a missing entry gives a hard cut.
            shot.blendIn =
                blend > 0.0f
                    ? engine::CameraBlendDefinition{engine::CameraBlendDefinition::Style::EaseInOut, blend}
                    : engine::CameraBlendDefinition::Cut();
            track.shots.push_back(shot);
        });
        director->cameraTracks.push_back(std::move(track));
        // The signal sits at the end of the sequence: a duration of 12 fires it at 12. It holds
        // the controller weakly, so a signal that comes after the controller is gone does nothing.
        director->signals.push_back({director->duration, NextCinematicSignal,
                                     [controller = engine::WeakRef<GarageCinematicController>(cinematics)] {
                                         if (GarageCinematicController* next = controller.get()) {
                                             next->PlayNextCinematic();
                                         }
                                     }});
        cinematics->directors.emplace_back(director);
    });
    // An empty "cinematics" list is treated as a broken layout, not as a garage without
    // cinematics.
    if (cinematics->directors.empty()) {
        reader.Fail("/cinematics", "needs at least one cinematic");
    }
    // The canvas is looked up once, by name, while the garage is built. If no such object exists
    // at that moment the field keeps its default, and the build goes on.
    if (GameObject* shell = GameObject::Find(ShellCanvasName)) {
        cinematics->canvas = shell->GetComponent<engine::Canvas>();
    }
    auto* driver = object->AddComponent<GarageCinematicDriver>();
    driver->camSetter = setter;
    driver->cinematics = cinematics;
    // The driver gets a function instead of a fixed spot, so each call finds the spot of whichever
    // car is active then. It returns null when the holder is gone, when there is no car database,
    // or when the active car stands in none of the spots.
    driver->spotOfActiveCar = [spots =
                                   engine::WeakRef<InstantiatePosHolder>(&holder)]() -> engine::Transform* {
        const AllCarsDatabase_SO* cars = AllCarsDatabase_SO::Instance();
        if (!spots || cars == nullptr) {
            return nullptr;
        }
        for (InstantiatePosID* spot : spots->Spots()) {
            if (spot->InstantiatedCarID() == cars->ActiveCarID()) {
                return spot->transform();
            }
        }
        return nullptr;
    };
}

// The scene's real camera. Its brain passes the rig's live camera on to the common hub, where the
// drag input, the zoom and the idle rotation learn which orbit camera to turn.
engine::Camera* EnsureMainCamera() {
    // Reuses the scene's camera when there is one and adds only the parts it lacks, so calling
    // this again for a later garage leaves a finished camera as it is.
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        GameObject* object = GameObject::Create("Main Camera");
        object->tag = "MainCamera";
        camera = object->AddComponent<engine::Camera>();
    }
    GameObject& object = *camera->gameObject();
    auto* brain = object.GetComponent<engine::CameraBrain>();
    if (brain == nullptr) {
        brain = object.AddComponent<engine::CameraBrain>();
    }
    // The bridge doubles as the mark that the subscriptions are done. Subscribing outside this
    // check would deliver each camera event twice after a second build.
    if (object.GetComponent<Common::CameraRigEventManager>() == nullptr) {
        auto* bridge = object.AddComponent<Common::CameraRigEventManager>();
        brain->cameraLive.Subscribe(bridge, &Common::CameraRigEventManager::OnCameraRigCameraLive);
        brain->cameraChanged.Subscribe(bridge, &Common::CameraRigEventManager::OnCameraRigCameraChanged);
    }
    return camera;
}

// Creates the components and links them, in an order set by what each needs: spots before the
// layer mask and the rig, the animation states before BuildRig fills in their cameras, and the
// main camera before the cinematics that bind to its brain.
void BuildInto(GameObject& garage, const engine::ContentJsonReader& reader, const Json& layout) {
    auto* menu = engine::Resources::Load<Common::MainMenuVariables_SO>();
    GameObject* floor = GameObject::Create("Floor", garage.transform());
    GarageSceneBuilder::AddShape(*floor, reader, reader.Member(layout, "floor", ""), "/floor");
    InstantiatePosHolder* holder = BuildSpots(garage, reader, layout);

    auto* driver = garage.AddComponent<GarageSceneDriver>();
    auto* states = garage.AddComponent<AnimationStateController>();
    states->mainMenuVariablesSO = menu;
    // This field takes a mask, unlike an object's layer, which takes the index itself, so the
    // index found by name is converted.
    states->layer =
        engine::LayerMask::MaskOf(engine::LayerMask::NameToLayer(GarageSceneBuilder::SpotLayerName));
    engine::Camera* mainCamera = EnsureMainCamera();
    states->cam = mainCamera;
    engine::StateDrivenCamera* rig = BuildRig(garage, *holder, reader, layout, *states);

    auto* cars = garage.AddComponent<InstantiateCarsInGarage>();
    cars->garageSO = Garage_SO::Instance();
    auto* touches = garage.AddComponent<TouchDetectionManager>();
    // The camera controls are added to the rig's own object, next to the state-driven camera,
    // while the car and touch components sit on the garage root.
    auto* rigController = rig->gameObject()->AddComponent<GarageCameraRigStateMachineController>();
    auto* input = rig->gameObject()->AddComponent<FreeLookInput>();
    input->mainMenuVariables_SO = menu;
    auto* zoom = rig->gameObject()->AddComponent<FreeLookZoom>();
    // The zoom asks for the pinch through this function and never holds the touch manager itself.
    // Once the manager is gone it gets an empty reading.
    zoom->touchDetectionManager = [touches = engine::WeakRef<TouchDetectionManager>(touches)] {
        return touches ? touches->Reading() : PinchReading{};
    };
    auto* idle = rig->gameObject()->AddComponent<GarageIdleRotationController>();
    idle->mainMenuVariables_SO = menu;
    ConfigureIdleRotation(*idle, reader, layout);
    // The brain is sure to be there, because EnsureMainCamera adds one to a camera that has none.
    BuildCinematics(garage, reader, layout, *holder,
                    mainCamera->gameObject()->GetComponent<engine::CameraBrain>(), menu);

    // The driver was added earlier but gets its references only now, which works because the root
    // is still inactive. It skips any reference that is empty, so a component forgotten here would
    // simply never be run.
    driver->instantiatePosHolder = holder;
    driver->instantiateCarsInGarage = cars;
    driver->animationStateController = states;
    driver->rigController = rigController;
    driver->freeLookInput = input;
    driver->freeLookZoom = zoom;
    driver->idleRotation = idle;

    auto* snapshots = garage.AddComponent<GarageCarSnapshots>();
    const Json& snapshot = reader.Member(layout, "snapshot", "");
    snapshots->instantiatePosHolder = holder;
    snapshots->cameraOffset = reader.Vector(snapshot, "cameraOffset", "/snapshot");
    // The layout gives plain numbers and the cast drops the fraction, so 512.9 becomes 512.
    snapshots->pictureWidth = static_cast<int>(reader.Number(snapshot, "width", "/snapshot"));
    snapshots->pictureHeight = static_cast<int>(reader.Number(snapshot, "height", "/snapshot"));
    driver->carSnapshots = snapshots;
}

} // namespace

// Every call makes a new material, so the colour of one shape does not touch another. The colour
// must be an array of at least four numbers, because at() throws on a missing element, and inside
// Build that exception gives up the garage.
void GarageSceneBuilder::AddShape(engine::GameObject& object, const engine::ContentJsonReader& reader,
                                  const nlohmann::json& data, const std::string& at) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->size = reader.Vector(data, "size", at);
    const Json& colour = reader.Member(data, "color", at);
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    material->SetMainColor({colour.at(0).get<float>(), colour.at(1).get<float>(), colour.at(2).get<float>(),
                            colour.at(3).get<float>()});
    renderer->SetSharedMaterial(std::move(material));
}

void GarageSceneBuilder::Build() {
    const std::string path = engine::Application::contentPath() + "/" + std::string(LayoutFileName);
    GameObject* garage = GameObject::Create("-GARAGE-");
    // Wired while asleep, so the driver wakes with every reference in place.
    garage->SetActive(false);
    try {
        const Json layout = engine::ReadContentJsonFile(path);
        // Checked before any entry is looked up by name, so a file holding, say, a list is
        // reported as such.
        if (!layout.is_object()) {
            engine::ContentJsonReader(path).Fail("", "not a JSON object");
        }
        // One address is tested on behalf of all the car prefabs, which keeps a second garage
        // build from registering them again.
        if (!engine::Addressables::IsPrefabRegistered(
                Vehicle::RaceCarTemplates::Address(Common::RaceType::STREET, true))) {
            Vehicle::RaceCarTemplates::RegisterPrefabs();
        }
        // The cars wear their saved customization, whose pieces load by address too.
        const std::vector<std::string> pieces = CustomizationModelPrefabs::Addresses();
        // The first piece is the test for the whole set. The empty check must come first, because
        // front() on an empty vector is undefined.
        if (!pieces.empty() && !engine::Addressables::IsPrefabRegistered(pieces.front())) {
            CustomizationModelPrefabs::RegisterPrefabs();
        }
        BuildInto(*garage, engine::ContentJsonReader(path), layout);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "garage scene");
        // Removes the half-built tree and returns before the activation below, so none of its
        // components is woken by this method. Prefabs registered before the failure stay
        // registered.
        engine::Object::DestroyImmediate(garage);
        return;
    }
    // Everything is linked by now, and this is the step that lets the scene driver's Awake and
    // OnEnable run.
    garage->SetActive(true);
}

} // namespace Zentavo::CarSystem
