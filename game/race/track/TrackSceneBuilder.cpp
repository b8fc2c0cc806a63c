/*
 * Builds a track scene in code from its RaceTrackDescription. Register ties a scene name to a
 * build function, and Build then makes the ground first, gathers some of its objects under one
 * root, and adds the checkpoints, finish, gadgets, road guide, spawns, cameras and start film. The
 * order matters, because later steps use objects made by earlier ones: the film is placed from the
 * player's spawn, and the reference components at the end collect what came before. Several groups
 * are built while inactive and switched on once their components have been filled in, so those
 * components do not start on half-set fields.
 */
#include "game/race/track/TrackSceneBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/CameraStateAnimator.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/race/KARVO_AIBrakeZone.h"
#include "game/race/ReferenceManager_RacingSystem_Additive.h"
#include "game/race/TrackConstants.h"
#include "game/race/cameras/ChangeCameraModeComponent.h"
#include "game/race/checkpoints/CheckPoints.h"
#include "game/race/checkpoints/CheckPointsForDrift.h"
#include "game/race/checkpoints/RoadBlockCheckPoints.h"
#include "game/race/checkpoints/RoadBlockCheckPointsResetter.h"
#include "game/race/checkpoints/StreetRoadBlockCheckPoints.h"
#include "game/race/checkpoints/StreetRoadBlockCheckPointsResetter.h"
#include "game/race/cinematic/CameraRigGameOverFinishLine.h"
#include "game/race/cinematic/GameOverBlurCameraSetter.h"
#include "game/race/cinematic/RaceStartSequence.h"
#include "game/race/cinematic/SkipCinematicMarker.h"
#include "game/race/track/DrawCheckPoint.h"
#include "game/race/track/DrawRoadPath.h"
#include "game/race/track/FinishLineManager.h"
#include "game/race/track/FinishPointCustomDrawer.h"
#include "game/race/track/HighSteeringZone.h"
#include "game/race/track/KARVO_AIBrakeZonesContainer.h"
#include "game/race/track/MaterialSwitcherGate.h"
#include "game/race/track/MaterialSwitcherListener.h"
#include "game/race/track/PhotoFinishAIController.h"
#include "game/race/track/PhotoFinishController.h"
#include "game/race/track/RaceTrackDescription.h"
#include "game/race/track/ShowFinishLineObjects.h"
#include "game/race/track/TramController.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Zentavo::InGameSystem {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Cars stand just above the ground at their spawns, so they settle onto their wheels.
constexpr float SpawnLift = 0.3f;
// The photo-finish clip: how long the slowed shot runs (scaled) before time comes back.
constexpr float PhotoFinishClipSeconds = 1.2f;
// The finish camera is shown over the race rig once it is switched on; the film's cameras only
// ever show through the film's own camera track, never by priority.
constexpr int GameOverCameraPriority = 30;
constexpr int CinematicCameraPriority = 0;

// Turns about the vertical axis only, in degrees; poses in the description carry no pitch or roll.
engine::Quaternion Yaw(float degrees) {
    return engine::Quaternion::Euler(0.0f, degrees, 0.0f);
}

// The lift is added straight up to the position, whatever the yaw. A pose at height 2 with a lift
// of 0.3 puts the object at 2.3.
GameObject* Place(const std::string& name, const Vehicle::TrackPose& pose, Transform* parent,
                  float lift = 0.0f) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPositionAndRotation(pose.position + Vector3{0.0f, lift, 0.0f}, Yaw(pose.yaw));
    return object;
}

// A box standing on the ground at the box's position.
GameObject* PlaceBox(const std::string& fallbackName, const TrackBox& box, Transform* parent) {
    // The data gives the ground point while the object sits at the box's middle, hence the lift of
    // half the height: a box 8 high on ground at 0 has its object at 4. Colliders and shapes added
    // to it can then stay centred on the object. A name in the data wins over the fallback.
    return Place(box.name.empty() ? fallbackName : box.name, box.pose, parent, box.size.y * 0.5f);
}

// The object of that name at the top of the scene `sibling` was made in; nullptr when none is.
GameObject* RootNamed(const GameObject& sibling, const std::string& name) {
    // Only top-level objects are compared, so an object that has been moved under a parent is no
    // longer found here. With equal names, the first in the scene's list is returned.
    for (GameObject* object : sibling.scene().GetRootGameObjects()) {
        if (object->name == name) {
            return object;
        }
    }
    return nullptr;
}

// Returns the collider so that a caller whose object stands on the road, not at the box's middle,
// can still move the box's centre.
engine::BoxCollider* AddTrigger(GameObject& object, Vector3 size) {
    auto* collider = object.AddComponent<engine::BoxCollider>();
    collider->isTrigger = true;
    collider->size = size;
    return collider;
}

// Makes a new material on every call. Renderers share one only when they are handed the same
// pointer, as with the Scenery members.
std::shared_ptr<engine::Material> MakeMaterial(engine::Color color) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    material->SetColor("_Color", color);
    return material;
}

// The renderer comes back for callers that need more than one plain material, such as the boards
// with two slots and the road guide that starts out hidden.
engine::MeshRenderer* AddShape(GameObject& object, Vector3 size,
                               const std::shared_ptr<engine::Material>& material) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->size = size;
    renderer->SetSharedMaterial(material);
    return renderer;
}

// The spelling must match exactly, capitals included. An unknown name throws and so ends the
// build, instead of quietly tying a gate or listener to the wrong type.
TrackSpecific::SwitchType SwitchTypeNamed(const std::string& name) {
    if (name == "TUNNEL_DIGITAL") {
        return TrackSpecific::SwitchType::TUNNEL_DIGITAL;
    }
    if (name == "ROAD_ARROW") {
        return TrackSpecific::SwitchType::ROAD_ARROW;
    }
    throw std::invalid_argument("unknown switch type \"" + name + "\"");
}

// Exact match as for the switch types; an unknown direction throws.
TrackSpecific::Direction DirectionNamed(const std::string& name) {
    if (name == "LEFT") {
        return TrackSpecific::Direction::LEFT;
    }
    if (name == "RIGHT") {
        return TrackSpecific::Direction::RIGHT;
    }
    throw std::invalid_argument("unknown gate direction \"" + name + "\"");
}

// The default initialisers make a fresh set of materials for each Scenery. Build creates one and
// passes it to its helpers, so all props of a track share a single material, and a change to that
// material would show on all of them.
struct Scenery {
    std::shared_ptr<engine::Material> props = MakeMaterial({0.55f, 0.55f, 0.6f, 1.0f});
    std::shared_ptr<engine::Material> finish = MakeMaterial({0.95f, 0.95f, 0.95f, 1.0f});
    std::shared_ptr<engine::Material> boardFrame = MakeMaterial({0.15f, 0.15f, 0.15f, 1.0f});
    std::shared_ptr<engine::Material> guide = MakeMaterial({0.2f, 0.9f, 1.0f, 0.6f});
};

// Sizes are paired with checkpoints by child order, so the list in the data must follow the order
// of the holder's children. A checkpoint past the end of the list gets the default 30 by 8 by 4
// box, and sizes beyond the last child go unused. With the default, the box's centre lies 4 above
// the road, so it spans from 0 to 8.
void AddChainTriggers(Transform& holder, const std::vector<Vector3>& sizes) {
    for (int i = 0; i < holder.childCount(); ++i) {
        const std::size_t index = static_cast<std::size_t>(i);
        const Vector3 size = index < sizes.size() ? sizes[index] : Vector3{30.0f, 8.0f, 4.0f};
        // The checkpoint stays on the road, where a reset puts the car; its box rises from there.
        AddTrigger(*holder.GetChild(i)->gameObject(), size)->center = Vector3{0.0f, size.y * 0.5f, 0.0f};
    }
}

// Everything here hangs under one Finish Line object. The photo finish is optional, and a track
// without it simply gets no such trigger; the other parts are made for every track.
void BuildFinish(const RaceTrackDescription& track, Transform* root, const Scenery& look) {
    GameObject* finishLine = GameObject::Create("Finish Line", root);
    finishLine->AddComponent<FinishLineManager>();
    GameObject* finish = PlaceBox("Finish", track.finish, finishLine->transform());
    // PlaceBox may have used a name from the data; this sets it to the fixed one regardless.
    finish->name = "Finish";
    finish->tag = "Finish";
    AddTrigger(*finish, track.finish.size);

    GameObject* point = Place("Finish Point", track.finishPoint, finishLine->transform());
    // The list holds weak references: the decorations belong to the scene as children of the
    // finish point, and the drawer only refers to them.
    std::vector<engine::WeakRef<GameObject>> decorations;
    for (const TrackBox& box : track.finishLineObjects) {
        GameObject* decoration = PlaceBox("Finish Decoration", box, point->transform());
        AddShape(*decoration, box.size, look.finish);
        decorations.emplace_back(decoration);
    }
    point->AddComponent<FinishPointCustomDrawer>()->gameObjectsToShowWhenTriggered = std::move(decorations);

    GameObject* approach =
        PlaceBox("Show Finish Line Objects", track.showFinishLineObjects, finishLine->transform());
    AddTrigger(*approach, track.showFinishLineObjects.size);
    approach->AddComponent<ShowFinishLineObjects>();

    if (track.photoFinish) {
        GameObject* photo = PlaceBox("Photo Finish", track.photoFinish->box, finishLine->transform());
        AddTrigger(*photo, track.photoFinish->box.size);
        // The opponent watcher is added before the controller so that the controller can be handed
        // a pointer to it, both living on the same trigger object.
        auto* opponentWatch = photo->AddComponent<PhotoFinishAIController>();
        auto* controller = photo->AddComponent<PhotoFinishController>();
        controller->isAlwaysEnable = track.photoFinish->isAlwaysEnable;
        controller->photoFinishAIController = opponentWatch;
    }
}

std::vector<engine::WeakRef<Transform>> BuildBlocks(const std::vector<TrackBox>& boxes,
                                                    const std::string& name, Transform* parent,
                                                    const Scenery& look) {
    std::vector<engine::WeakRef<Transform>> blocks;
    for (const TrackBox& box : boxes) {
        GameObject* block = PlaceBox(name, box, parent);
        // A plain collider and not one from AddTrigger, since these blocks are meant to stop a car
        // and not merely notice it. The block's size serves both the collider and the visible
        // shape, so what is seen is what is hit.
        block->AddComponent<engine::BoxCollider>()->size = box.size;
        AddShape(*block, box.size, look.props);
        blocks.emplace_back(block->transform());
    }
    return blocks;
}

// The trigger and its resetter are made inactive and switched on together once both know their
// blocks, so the blocks are set from the first frame.
void BuildRoadBlock(const TrackRoadBlock& data, const std::string& name, Transform* parent,
                    const Scenery& look) {
    GameObject* group = GameObject::Create(name, parent);
    group->SetActive(false);
    GameObject* trigger = PlaceBox("Road Block Trigger", data.trigger, group->transform());
    AddTrigger(*trigger, data.trigger.size);
    GameObject* resetter = PlaceBox("Road Block Resetter", data.resetter, group->transform());
    AddTrigger(*resetter, data.resetter.size);
    auto before = BuildBlocks(data.before, "Road Block Before", group->transform(), look);
    auto after = BuildBlocks(data.after, "Road Block After", group->transform(), look);
    // Both kinds get the same two block lists, and the resetter always points at the component on
    // the trigger, which is why the trigger's component is made first. The two close-after-use
    // flags are passed on only for the kind that is not a street block.
    if (data.street) {
        auto* blocks = trigger->AddComponent<StreetRoadBlockCheckPoints>();
        blocks->roadblocksBefore = std::move(before);
        blocks->roadblocksAfter = std::move(after);
        resetter->AddComponent<StreetRoadBlockCheckPointsResetter>()->roadBlockCheckPoints = blocks;
    } else {
        auto* blocks = trigger->AddComponent<RoadBlockCheckPoints>();
        blocks->roadblocksBefore = std::move(before);
        blocks->roadblocksAfter = std::move(after);
        blocks->afterTriggeredCloseAfterCollider = data.closeTriggerAfterUse;
        auto* reset = resetter->AddComponent<RoadBlockCheckPointsResetter>();
        reset->roadBlockCheckPoints = blocks;
        reset->afterTriggeredCloseBeforeCollider = data.closeResetterAfterUse;
    }
    group->SetActive(true);
}

// Adds the optional pieces of a track, each kind from its own list, so an empty list adds nothing
// of that kind. Objects whose box has no name in the data are numbered from 0 by their place in
// the list. hideOnLow is an output: the scenery from hiddenInLow is appended to it, and the caller
// passes it on to the reference components.
void BuildGadgets(const RaceTrackDescription& track, Transform* root, const Scenery& look,
                  std::vector<engine::WeakRef<GameObject>>& hideOnLow) {
    GameObject* gadgets = GameObject::Create("Gadgets", root);
    const int karvoLayer = engine::LayerMask::NameToLayer("KARVO");
    // Bit 0 puts layer 0 in the mask in any case. The KARVO bit is added only when the project
    // knows that layer, because a missing layer comes back negative and shifting by a negative
    // count is undefined. If KARVO were layer 8, the mask would be 1 | 256 = 257.
    const engine::LayerMask aiLayers{1 | (karvoLayer >= 0 ? 1 << karvoLayer : 0)};
    for (std::size_t i = 0; i < track.highSteeringZones.size(); ++i) {
        const TrackHighSteeringZone& zone = track.highSteeringZones[i];
        GameObject* object =
            PlaceBox("High Steering Zone " + std::to_string(i), zone.box, gadgets->transform());
        AddTrigger(*object, zone.box.size);
        auto* steering = object->AddComponent<HighSteeringZone>();
        steering->AIPlayerLayer = aiLayers;
        steering->HighSteerAngleValue = zone.steerAngle;
    }
    for (std::size_t i = 0; i < track.trams.size(); ++i) {
        const TrackBox& box = track.trams[i];
        GameObject* tram = PlaceBox("Tram " + std::to_string(i), box, gadgets->transform());
        // The tram gets a solid collider and a shape of the same size, so cars hit it where they
        // see it.
        tram->AddComponent<engine::BoxCollider>()->size = box.size;
        AddShape(*tram, box.size, look.props);
        tram->AddComponent<TramController>();
    }
    for (std::size_t i = 0; i < track.hiddenInLow.size(); ++i) {
        const TrackBox& box = track.hiddenInLow[i];
        GameObject* scenery = PlaceBox("Scenery " + std::to_string(i), box, gadgets->transform());
        // This scenery has a shape but no collider, so hiding it changes only the picture and not
        // what cars can run into.
        AddShape(*scenery, box.size, look.props);
        hideOnLow.emplace_back(scenery);
    }
    for (std::size_t i = 0; i < track.materialGates.size(); ++i) {
        const TrackMaterialGate& data = track.materialGates[i];
        GameObject* object = PlaceBox("Material Gate " + std::to_string(i), data.box, gadgets->transform());
        AddTrigger(*object, data.box.size);
        // The gate gets no pointer to the listeners built below; the two sides carry the same
        // switch type instead, converted from the data by the same function.
        auto* gate = object->AddComponent<TrackSpecific::MaterialSwitcherGate>();
        gate->switchType = SwitchTypeNamed(data.switchType);
        gate->groupIndexes = data.groupIndexes;
        gate->materialIndexToChange = data.materialIndexToChange;
        gate->direction = DirectionNamed(data.direction);
        gate->setAtStart = data.setAtStart;
    }
    for (std::size_t i = 0; i < track.materialListeners.size(); ++i) {
        const TrackMaterialListener& data = track.materialListeners[i];
        GameObject* object = GameObject::Create("Material Boards " + data.switchType, gadgets->transform());
        // Kept inactive until the materials and all board groups are in place, so the listener
        // does not come up with an empty list.
        object->SetActive(false);
        auto* listener = object->AddComponent<TrackSpecific::MaterialSwitcherListener>();
        listener->switchType = SwitchTypeNamed(data.switchType);
        listener->leftMaterial = MakeMaterial(data.leftMaterial.color);
        listener->rightMaterial = MakeMaterial(data.rightMaterial.color);
        // Groups are added in data order, so switchDataList[g] holds the boards of data.groups[g].
        // A group without boards still takes its place in the list, which keeps the indexes of the
        // groups after it unchanged.
        for (std::size_t g = 0; g < data.groups.size(); ++g) {
            TrackSpecific::MaterialSwitcherListener::SwitchData group;
            for (const TrackBox& box : data.groups[g]) {
                GameObject* board = PlaceBox("Board", box, object->transform());
                // Slot 0 is the board's face, the one the gates switch; slot 1 its frame.
                auto* renderer = AddShape(*board, box.size, listener->leftMaterial);
                // Replaces the single material AddShape has just set with the two slots. The face
                // starts with the left material, so the boards show left until something switches
                // them.
                renderer->SetSharedMaterials({listener->leftMaterial, look.boardFrame});
                group.objectList.emplace_back(renderer);
            }
            listener->switchDataList.push_back(std::move(group));
        }
        object->SetActive(true);
    }
    for (std::size_t i = 0; i < track.cameraModeVolumes.size(); ++i) {
        const TrackCameraModeVolume& volume = track.cameraModeVolumes[i];
        GameObject* object =
            PlaceBox("Camera Mode Volume " + std::to_string(i), volume.box, gadgets->transform());
        AddTrigger(*object, volume.box.size);
        object->AddComponent<ChangeCameraModeComponent>()->changeModeTo = volume.changeModeTo;
    }
    // The index goes into the group's name only; the blocks inside share their fallback names
    // between groups.
    for (std::size_t i = 0; i < track.roadBlocks.size(); ++i) {
        BuildRoadBlock(track.roadBlocks[i], "Road Block " + std::to_string(i), gadgets->transform(), look);
    }
}

// Turns the ground's centreline into the path data of the guide. PathList and PointList get one
// entry per point, while Sections gets one per pair of neighbours, so n points give n - 1
// sections. The points (0,0,0), (0,0,30) and (40,0,30) give two sections and a total length of 30
// + 40 = 70.
GameObject* BuildRoadGuide(const RaceTrackDescription& track, Transform* root, const Scenery& look) {
    GameObject* guide = GameObject::Create("Road Guide", root);
    guide->SetActive(false);
    auto* path = guide->AddComponent<DrawRoadPath>();
    const std::vector<Vector3>& line = track.ground.centreline;
    for (std::size_t i = 0; i < line.size(); ++i) {
        GameObject* point = GameObject::Create("Path Point " + std::to_string(i), guide->transform());
        point->transform()->SetPosition(line[i]);
        path->PathList.emplace_back(point->transform());
        path->PointList.push_back(line[i]);
        // The first point has no predecessor, so it starts no section and adds no length. The last
        // point is not joined back to the first.
        if (i > 0) {
            path->Sections.push_back({line[i - 1], line[i]});
            path->TotalRoadLength += Vector3::Distance(line[i - 1], line[i]);
        }
    }
    path->isSet = true;
    auto* renderer = AddShape(*guide, Vector3{0.5f, 0.02f, 0.5f}, look.guide);
    // The guide object becomes active while its renderer stays off, so the path data is available
    // before the guide is drawn.
    renderer->SetEnabled(false);
    guide->SetActive(true);
    return guide;
}

// Makes the rig with its finish-line component, and under it a state-driven camera with one
// virtual camera for each state in the data. The same state name is used for the camera object,
// the instruction that selects the camera and the animator clip, so the three must stay equal for
// a state to show its own camera and run its own clip.
GameObject* BuildGameOverCamera(const RaceTrackDescription& track, Transform* root) {
    const TrackGameOver& data = track.gameOver;
    GameObject* rig = Place("Game Over Finish Line", data.camera, root);
    auto* finishLine = rig->AddComponent<CameraRigGameOverFinishLine>();
    std::vector<engine::Keyframe> keys;
    // The speed is the curve's horizontal axis and the time scale its value, so a lookup takes the
    // car's speed and not a time.
    for (const auto& [speed, scale] : data.speedToTimeScale) {
        keys.emplace_back(speed, scale);
    }
    finishLine->speedAndTimeScaleCurve = engine::AnimationCurve(std::move(keys));

    GameObject* stateObject = GameObject::Create("Game Over State Camera", rig->transform());
    // This object is left inactive when the function returns. The rig's component is given the
    // camera below, and the high priority has no effect while the object is off.
    stateObject->SetActive(false);
    stateObject->transform()->SetPositionAndRotation(rig->transform()->position(),
                                                     rig->transform()->rotation());
    auto* stateAnimator = stateObject->AddComponent<engine::CameraStateAnimator>();
    auto* clips = stateObject->AddComponent<engine::Animator>();
    auto* stateCamera = stateObject->AddComponent<engine::StateDrivenCamera>();
    stateCamera->priority = GameOverCameraPriority;
    stateCamera->animatedTarget = stateAnimator;
    for (const TrackGameOverState& state : data.states) {
        GameObject* cameraObject = GameObject::Create(state.name, stateObject->transform());
        // The offset is in the rig's own frame, so turning the rig's pose in the data carries its
        // cameras round with it.
        cameraObject->transform()->SetPosition(rig->transform()->TransformPoint(state.offset));
        auto* camera = cameraObject->AddComponent<engine::VirtualCamera>();
        camera->lens.fieldOfView = state.fov;
        stateCamera->instructions.push_back({state.name, camera});
        engine::AnimatorState clip;
        clip.name = state.name;
        clip.length = PhotoFinishClipSeconds;
        // Every clip has the same length, but only the photo-finish one carries the event that
        // ends the slow motion. It fires at 1.2 seconds, the very end of the clip, so changing the
        // length constant moves the event along with it.
        if (state.name == CameraRigGameOverFinishLine::PhotoFinishState) {
            clip.events.push_back(
                {PhotoFinishClipSeconds, std::string(CameraRigGameOverFinishLine::StopSlowMotionEvent), {}});
        }
        clips->states.push_back(std::move(clip));
    }
    finishLine->animator = stateAnimator;
    finishLine->clipAnimator = clips;
    // The component gets both animators as well as the camera: one drives which state's camera
    // shows, the other holds the clips with their lengths and events.
    finishLine->cameraRigStateDrivenCamera = stateCamera;
    return rig;
}

// Sets up the start film: the cameras first, then the shots that refer to them by name, then the
// signals and the skip marker. The director and the sequence sit on one object that stays off
// until all of this is in place.
void BuildCinematic(const RaceTrackDescription& track, Transform* root, const Transform* playerSpawn) {
    const TrackCinematic& film = track.cinematic;
    GameObject* sequenceObject = GameObject::Create("Race Start Sequence", root);
    sequenceObject->SetActive(false);
    auto* director = sequenceObject->AddComponent<engine::CameraDirector>();
    auto* sequence = sequenceObject->AddComponent<RaceStartSequence>();
    director->duration = film.duration;
    sequence->director = director;

    engine::CameraTrack cameraTrack;
    cameraTrack.name = std::string(TrackSceneBuilder::CinematicCameraTrackName);
    std::vector<std::pair<std::string, engine::VirtualCamera*>> cameras;
    for (const TrackCinematicCamera& data : film.cameras) {
        GameObject* cameraObject = GameObject::Create(data.name, sequenceObject->transform());
        // Offsets are measured from the player's spawn, in its frame. With the spawn at (100, 0.3,
        // 50) and no turn, an offset of (2, 1, -6) puts the camera at (102, 1.3, 44); the spawn's
        // lift is included. Without a spawn the offset is taken as the position itself, with no
        // rotation.
        const Vector3 position =
            playerSpawn != nullptr ? playerSpawn->TransformPoint(data.offset) : data.offset;
        cameraObject->transform()->SetPositionAndRotation(
            position, playerSpawn != nullptr ? playerSpawn->rotation() : engine::Quaternion::identity());
        auto* camera = cameraObject->AddComponent<engine::VirtualCamera>();
        camera->priority = CinematicCameraPriority;
        camera->lens.fieldOfView = data.fov;
        // A camera that only looks at a car gets no follow offset and so keeps the place it was
        // given above.
        if (data.followPlayer || data.followOpponent) {
            // A following camera keeps its place beside the car, in the car's frame.
            camera->AddFollowOffset().followOffset = data.offset;
        }
        // The cars themselves are not known at this point, so the cameras are only sorted into
        // lists by the target they will need. The tests are independent: a camera that follows the
        // player and looks at the opponent goes into both of those lists.
        if (data.followPlayer) {
            sequence->cameraListToAddFollowTargetPlayer.emplace_back(camera);
        }
        if (data.lookAtPlayer) {
            sequence->cameraListToAddLookAtTargetPlayer.emplace_back(camera);
        }
        if (data.followOpponent) {
            sequence->cameraListToAddFollowTargetOpponent.emplace_back(camera);
        }
        if (data.lookAtOpponent) {
            sequence->cameraListToAddLookAtTargetOpponent.emplace_back(camera);
        }
        if (data.name == film.removeFollowCamera) {
            sequence->removeCinematicFollowCam = camera;
        }
        // Kept by name for the shots below, which name their camera instead of pointing to it.
        cameras.emplace_back(data.name, camera);
    }
    for (const TrackCinematicShot& shot : film.shots) {
        engine::CameraShot cut;
        cut.start = shot.start;
        cut.end = shot.end;
        for (const auto& [name, camera] : cameras) {
            if (name == shot.camera) {
                cut.camera = camera;
            }
        }
        cameraTrack.shots.push_back(cut);
    }
    director->cameraTracks.push_back(std::move(cameraTrack));
    // The director's signal and the sequence's argument are added in the same step, so signal i
    // goes with argument i. Adding or reordering entries in only one of the lists would give
    // signals the wrong values.
    for (const TrackCinematicSignal& signal : film.signals) {
        director->signals.push_back({signal.time, signal.name, {}});
        sequence->signalArguments.push_back(signal.value);
    }
    director->markers.push_back({film.skipMarker, std::string(SkipCinematicMarker::Type)});
    sequenceObject->SetActive(true);
}

} // namespace

// A name that is already registered is left alone, so loading the same track again is harmless.
// The function keeps its own copy of the name, since the caller's string may be gone by the time
// the scene is built.
void TrackSceneBuilder::Register(const std::string& sceneName) {
    if (!engine::SceneManager::IsSceneRegistered(sceneName)) {
        engine::SceneManager::RegisterScene(sceneName, [sceneName] { Build(sceneName); });
    }
}

// The description is loaded when the scene is built and not at registration, so a failure to load
// it appears during the build.
void TrackSceneBuilder::Build(std::string_view sceneName) {
    Build(RaceTrackDescription::Load(sceneName));
}

void TrackSceneBuilder::Build(RaceTrackDescription track) {
    const Scenery look;
    // Must come first: the checkpoint holder, the brake zones and the waypoints used below are
    // looked up after it.
    track.ground.Build();

    GameObject* root = GameObject::Create(track.ground.name + " Track");
    // Looked up among this scene's own objects: another track may still be on its way out.
    GameObject* holder = RootNamed(*root, "CheckpointHolder");
    if (holder != nullptr) {
        // Switched off while its children get their triggers and the holder its components, so
        // that these start with the whole chain ready. A ground without the holder skips the
        // block, and the checkpoint references further down are then not set.
        holder->SetActive(false);
        holder->transform()->SetParent(root->transform(), true);
        AddChainTriggers(*holder->transform(), track.checkpointSizes);
        holder->AddComponent<DrawCheckPoint>();
        holder->AddComponent<CheckPoints>();
        holder->SetActive(true);
    }
    GameObject* driftHolder = nullptr;
    // Tracks without drift checkpoints get no holder at all, and the null pointer is tested again
    // when the references are filled in.
    if (!track.driftCheckpoints.empty()) {
        driftHolder = GameObject::Create("CheckPointsForDrift", root->transform());
        driftHolder->SetActive(false);
        for (std::size_t i = 0; i < track.driftCheckpoints.size(); ++i) {
            const TrackBox& box = track.driftCheckpoints[i];
            // On the road like the standard ones: the drift assist pulls toward this point.
            GameObject* checkpoint =
                Place("Drift CheckPoint " + std::to_string(i), box.pose, driftHolder->transform());
            checkpoint->tag = "CheckPointsForDrift";
            AddTrigger(*checkpoint, box.size)->center = Vector3{0.0f, box.size.y * 0.5f, 0.0f};
        }
        driftHolder->AddComponent<DrawCheckPoint>();
        driftHolder->AddComponent<CheckPointsForDrift>();
        driftHolder->SetActive(true);
    }

    GameObject* brakeZones = GameObject::Create("Brake Zones", root->transform());
    auto* brakeContainer = brakeZones->AddComponent<KARVO_AIBrakeZonesContainer>();
    for (std::size_t i = 0; i < track.ground.brakeZones.size(); ++i) {
        // A zone that is not found is skipped and leaves no gap. If Brake Zone 1 of three is
        // missing, the container holds zones 0 and 2 at indexes 0 and 1, so its indexes need not
        // match the numbers in the names.
        if (GameObject* zone = RootNamed(*root, "Brake Zone " + std::to_string(i))) {
            zone->transform()->SetParent(brakeZones->transform(), true);
            brakeContainer->brakeZones.emplace_back(zone->transform());
        }
    }

    BuildFinish(track, root->transform(), look);
    std::vector<engine::WeakRef<GameObject>> hideOnLow;
    BuildGadgets(track, root->transform(), look, hideOnLow);
    GameObject* roadGuide = BuildRoadGuide(track, root->transform(), look);

    // Built before the spawns because MarkSpawn takes the object returned here along with each
    // spawn.
    GameObject* driftZones = track.driftZones.Build(root->transform());
    GameObject* constantsObject = GameObject::Create("Track Constants", root->transform());
    auto* constants = constantsObject->AddComponent<TrackConstants>();
    for (std::size_t i = 0; i < track.ground.spawnPoints.size(); ++i) {
        GameObject* spawn = Place("Spawn " + std::to_string(i), track.ground.spawnPoints[i],
                                  constantsObject->transform(), SpawnLift);
        track.driftZones.MarkSpawn(*spawn->transform(), static_cast<int>(i), driftZones);
        // The first spawn point is the player's and the rest go to the AI cars, so the order in
        // the data matters. Four points give one player spawn and three AI spawns, with Spawn 2 at
        // index 1 of the AI list.
        if (i == 0) {
            constants->playerSpawnPosition.emplace_back(spawn->transform());
        } else {
            constants->aiSpawnPositions.emplace_back(spawn->transform());
        }
    }
    constants->wayPointController = track.ground.WaypointsTransform();
    constants->gameOverCarSnapshotPosition =
        Place("Game Over Car Snapshot", track.gameOver.carSnapshot, constantsObject->transform())
            ->transform();
    GameObject* blur =
        Place("Game Over Blur Camera", track.gameOver.blurCamera, constantsObject->transform());
    auto* blurSetter = blur->AddComponent<GameOverBlurCameraSetter>();
    blurSetter->fov = track.gameOver.blurCameraFov;
    constants->gameOverBlurBlurCameraSetter = blurSetter;

    GameObject* gameOverCamera = BuildGameOverCamera(track, root->transform());
    // Has to follow the spawn loop, since the film's cameras are placed from the player's spawn
    // kept in the constants.
    BuildCinematic(track, root->transform(), constants->PlayerSpawnFor(0));

    // The references go to the race scene's registry as these components come in.
    GameObject* references = GameObject::Create("Track References", root->transform());
    // Kept off until both reference components are filled, because switching the object on is what
    // lets them hand their fields over. A field set after the activation below could come too
    // late.
    references->SetActive(false);
    auto* additive = references->AddComponent<ReferenceManager_RacingSystem_Additive>();
    additive->trackConstants = constants;
    if (holder != nullptr) {
        additive->checkPoints = holder->GetComponent<CheckPoints>();
        // The chain's first checkpoint serves as the starting value; a holder without children
        // leaves the field alone.
        if (holder->transform()->childCount() > 0) {
            additive->nearestCheckPoint = holder->transform()->GetChild(0);
        }
    }
    if (driftHolder != nullptr) {
        additive->checkPointsForDrift = driftHolder->GetComponent<CheckPointsForDrift>();
    }
    additive->driftZoneHolder = driftZones;
    additive->roadGuideMeshRenderer = roadGuide;
    additive->gameOverFinishLineStateDrivenCamera = gameOverCamera;
    auto* baseAdditive = references->AddComponent<ReferenceManager_RacingSystem_Base_Additive>();
    // The list is moved and is empty afterwards, so this must stay its last use.
    baseAdditive->hideOnLowGOs = std::move(hideOnLow);
    references->SetActive(true);
}

} // namespace Zentavo::InGameSystem
