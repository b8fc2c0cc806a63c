/*
 * Builds a track at run time and presents it to the race as if its scenes had been loaded.
 * InitAwake calls BuildTrack, which turns the track's spawn points into transforms under one
 * constants object and gives that to the registry, and then starts the delayed announcement. The
 * registry has to be published before InitAwake, or the constants do not reach it.
 */
#include "game/race/TestTrackSceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/TrackConstants.h"
#include "game/vehicle/testground/TestTrack.h"

#include <exception>
#include <string>

namespace Zentavo::InGameSystem {

namespace {

// Just above the ground, so a car settles onto its wheels.
constexpr float SpawnLift = 0.3f;

engine::Transform* MakeSpawn(engine::Transform& parent, const std::string& name,
                             const Vehicle::TrackPose& pose) {
    engine::GameObject* spawn = engine::GameObject::Create(name);
    spawn->transform()->SetParent(&parent, false);
    // A pose at height 2.0 gives a spawn at 2.3. Only the yaw is taken over, so the car starts
    // level.
    spawn->transform()->SetPositionAndRotation(pose.position + engine::Vector3{0.0f, SpawnLift, 0.0f},
                                               engine::Quaternion::Euler(0.0f, pose.yaw, 0.0f));
    return spawn->transform();
}

} // namespace

TestTrackSceneLoader::TestTrackSceneLoader() = default;

// The built track sits in a unique_ptr and cannot be copied, so a copy takes the name and builds
// its own track in InitAwake.
TestTrackSceneLoader::TestTrackSceneLoader(const TestTrackSceneLoader& other)
    : engine::MonoBehaviour(other), trackName(other.trackName) {}

// Defined here because unique_ptr needs the complete TestTrack type to destroy it, and the header
// only declares that class.
TestTrackSceneLoader::~TestTrackSceneLoader() = default;

void TestTrackSceneLoader::InitAwake() {
    try {
        BuildTrack();
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "race track " + trackName);
    }
    StartCoroutine(AnnounceLoaded());
}

void TestTrackSceneLoader::BuildTrack() {
    track = std::make_unique<Vehicle::TestTrack>(Vehicle::TestTrack::Load(trackName));
    track->Build();
    engine::GameObject* root = engine::GameObject::Create("Track Constants");
    auto* constants = root->AddComponent<TrackConstants>();
    // With four spawn points, point 0 goes to the player and points 1 to 3 become opponent spawns
    // 0 to 2.
    for (std::size_t i = 0; i < track->spawnPoints.size(); ++i) {
        engine::Transform* spawn =
            MakeSpawn(*root->transform(), "Spawn " + std::to_string(i), track->spawnPoints[i]);
        if (i == 0) {
            constants->playerSpawnPosition.emplace_back(spawn);
        } else {
            constants->aiSpawnPositions.emplace_back(spawn);
        }
    }
    constants->wayPointController = track->WaypointsTransform();
    // Comes last, so an exception further up leaves the registry's constants as they were.
    if (ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance()) {
        registry->trackConstants = constants;
    }
}

engine::Routine TestTrackSceneLoader::AnnounceLoaded() {
    // The wait lets managers that subscribe later in this frame still hear the event.
    co_await engine::NextFrame{1};
    Common::EventManager::AdditiveScenesLoaded();
}

} // namespace Zentavo::InGameSystem
