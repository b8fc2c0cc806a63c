/*
 * Checks the shipped race and track content against what a race needs to run. The first test walks
 * all race files, loads the description of each track they name and compares it with the race's
 * type and number of opponents. The second builds four named tracks and inspects the resulting
 * objects: the registry's references, the checkpoints and the spawns. New content is picked up by
 * the first test through its file name, while the second has a fixed list of scenes.
 */
#include "race/RaceTestWorld.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/TrackConstants.h"
#include "game/race/track/DrawCheckPoint.h"
#include "game/race/track/RaceTrackDescription.h"
#include "game/race/track/TrackSceneBuilder.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Zentavo;
using InGameSystem::RaceTrackDescription;

namespace {

// Looks at the folder itself, not at subfolders, and in no fixed order, so callers must not depend
// on the order of the result.
std::vector<CarSystem::Race_SO*> AllRaces(const std::filesystem::path& folder) {
    std::vector<CarSystem::Race_SO*> races;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        // rfind with position 0 can match at the very start alone, which makes it a prefix test:
        // "Race_01" passes, "My_Race_01" does not.
        if (entry.path().extension() == ".json" &&
            (stem.rfind("Race_", 0) == 0 || stem.rfind("Boss_", 0) == 0)) {
            // Assets are loaded by stem, without folder or extension. A stem that yields no race
            // is left out, so the returned list holds no null pointers.
            if (auto* race = engine::Resources::Load<CarSystem::Race_SO>(stem)) {
                races.push_back(race);
            }
        }
    }
    return races;
}

// What the opening film of each race type must signal, in this order.
std::vector<std::string> SignalsFor(Common::RaceType type) {
    switch (type) {
    case Common::RaceType::STREET:
        return {"BurnoutBeforeRace", "OnPreRaceCinematicFinished", "StartRace"};
    case Common::RaceType::DRIFT:
        return {"BurnoutBeforeRace", "StartRace"};
    case Common::RaceType::DRAG:
        return {"BurnoutBeforeRace", "OnPauseCinematic", "StartRace"};
    }
    // A value outside the three cases expects no signals at all.
    return {};
}

// Works in the box's own space, so a turned box is handled correctly. The box is taken as centred
// on its transform, and a point on a face counts as inside: with size.x = 4, local x may run from
// -2 to 2.
bool Inside(const engine::Transform& box, engine::Vector3 size, engine::Vector3 point) {
    const engine::Vector3 local = box.InverseTransformPoint(point);
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f &&
           std::abs(local.z) <= size.z * 0.5f;
}

class TrackContentTest : public RaceTestWorld {};

// Every race names a track whose scene file describes a track its race type can be run on:
// enough opponent spawns, the film's signals in order with the skip point before the start.
TEST_F(TrackContentTest, EveryRaceRunsOnATrackThatFitsItsType) {
    const std::vector<CarSystem::Race_SO*> races = AllRaces(ContentFolder());
    ASSERT_FALSE(races.empty());
    std::map<std::string, RaceTrackDescription> tracks;
    std::set<Common::RaceType> typesSeen;
    for (const CarSystem::Race_SO* race : races) {
        SCOPED_TRACE(race->name);
        ASSERT_NE(race->Track(), nullptr);
        const std::string scene = race->Track()->SceneNameForLoading();
        // Several races can share a track, so each description is loaded once. The map then also
        // counts the distinct tracks, which the last check uses.
        if (!tracks.contains(scene)) {
            tracks.emplace(scene, RaceTrackDescription::Load(scene));
        }
        const RaceTrackDescription& track = tracks.at(scene);
        const Common::RaceType type = race->RaceType();
        typesSeen.insert(type);
        const std::size_t opponents = race->AICarHolderList().size();
        // One spawn more than there are opponents, for the player's own car.
        ASSERT_GE(track.ground.spawnPoints.size(), opponents + 1);
        if (type == Common::RaceType::DRAG) {
            EXPECT_EQ(opponents, 1u);
            EXPECT_TRUE(track.photoFinish.has_value());
        }
        if (type == Common::RaceType::DRIFT) {
            EXPECT_FALSE(track.driftCheckpoints.empty());
        }
        std::vector<std::string> named;
        // Stays at -1 when the film has no StartRace signal, so a skip marker at zero or later
        // then fails the check below as well.
        float startTime = -1.0f;
        for (const auto& signal : track.cinematic.signals) {
            named.push_back(signal.name);
            if (signal.name == "StartRace") {
                startTime = signal.time;
            }
        }
        EXPECT_EQ(named, SignalsFor(type));
        // Skipping must land before StartRace, or the signal would be jumped over and not sent;
        // the signal must also fall within the film's length.
        EXPECT_LT(track.cinematic.skipMarker, startTime);
        EXPECT_LE(startTime, track.cinematic.duration);
    }
    // All three race types have to occur, otherwise the type-specific checks above would pass
    // without having run.
    EXPECT_EQ(typesSeen.size(), 3u);
    // A street circuit and a point-to-point street route both carry races.
    EXPECT_GE(tracks.size(), 4u);
}

// Each default track, built: the first checkpoint lies ahead of every spawn on the checkpoint
// layer (the start ray finds it), the finish does not touch the grid, and the track hands its
// references to the race registry.
TEST_F(TrackContentTest, BuiltTracksStartEveryCarTowardTheFirstCheckpoint) {
    for (const char* scene : {"DragScene", "DriftTrack_D", "RaceTrack_C", "RaceTrack_D"}) {
        SCOPED_TRACE(scene);
        // Clears the previous scene. The lookups by name and tag below could otherwise find an
        // object from the track before.
        engine::Engine::Reset();
        // Created before the track is built, so it is there to receive the track's references.
        auto* registry = engine::GameObject::Create("Registry")
                             ->AddComponent<InGameSystem::ReferenceManager_RacingSystem>();
        InGameSystem::TrackSceneBuilder::Build(scene);
        Frames(1);

        const InGameSystem::TrackConstants* constants = registry->TrackConstants();
        ASSERT_NE(constants, nullptr);
        ASSERT_NE(registry->StandardCheckPointColliders(), nullptr);
        EXPECT_NE(registry->gameOverFinishLineStateDrivenCamera.get(), nullptr);
        EXPECT_FALSE(registry->HideOnLowComponents().empty());

        const engine::GameObject* holder = engine::GameObject::Find("CheckpointHolder");
        ASSERT_NE(holder, nullptr);
        // Guards GetChild(0), which the ray check depends on.
        ASSERT_GT(holder->transform()->childCount(), 0);
        const engine::Transform* first = holder->transform()->GetChild(0);
        EXPECT_EQ(first->gameObject()->layer, InGameSystem::DrawCheckPoint::CheckPointLayer);

        // Player and opponent spawns go into one list because both must pass the same checks.
        std::vector<const engine::Transform*> spawns;
        for (const auto& spawn : constants->playerSpawnPosition) {
            spawns.push_back(spawn.get());
        }
        for (const auto& spawn : constants->aiSpawnPositions) {
            spawns.push_back(spawn.get());
        }
        const engine::GameObject* finish = engine::GameObject::FindWithTag("Finish");
        ASSERT_NE(finish, nullptr);
        const engine::Vector3 finishSize = finish->GetComponent<engine::BoxCollider>()->size;
        for (const engine::Transform* spawn : spawns) {
            ASSERT_NE(spawn, nullptr);
            engine::RaycastHit hit;
            // The ray starts half a metre above the spawn and runs along its forward direction.
            // The mask has just the checkpoint layer's bit set (a layer 3 would give 1 << 3 = 8),
            // so road and scenery cannot block it, and Collide lets it hit trigger colliders.
            ASSERT_TRUE(engine::Physics::Raycast(spawn->position() + engine::Vector3{0.0f, 0.5f, 0.0f},
                                                 spawn->forward(), hit, engine::Mathf::Infinity,
                                                 1 << InGameSystem::DrawCheckPoint::CheckPointLayer,
                                                 engine::QueryTriggerInteraction::Collide));
            // The nearest hit must be child 0: a spawn facing backwards, or a later checkpoint
            // standing in front of the first, fails here.
            EXPECT_EQ(hit.transform(), first);
            EXPECT_FALSE(Inside(*finish->transform(), finishSize, spawn->position()));
        }
    }
}

} // namespace
