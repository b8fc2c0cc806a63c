#pragma once

#include "engine/math/Vector3.h"
#include "engine/math/Color.h"
#include "game/race/drift/DriftZoneTrackData.h"

#include <nlohmann/json_fwd.hpp>
#include "game/vehicle/testground/TestTrack.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zentavo::InGameSystem {

// A box on the track: where it stands, which way it faces (yaw in degrees, 0 along +Z) and its
// size in its own axes. Triggers, decorations and gadget volumes are all boxes.
struct TrackBox {
    std::string name;
    Vehicle::TrackPose pose;
    engine::Vector3 size{1.0f, 1.0f, 1.0f};
};

struct TrackHighSteeringZone {
    TrackBox box;
    float steerAngle = 40.0f;
};

struct TrackPhotoFinish {
    TrackBox box;
    bool isAlwaysEnable = false;
};

struct TrackMaterialGate {
    TrackBox box;
    std::string switchType;
    std::vector<int> groupIndexes;
    int materialIndexToChange = 0;
    std::string direction;
    bool setAtStart = false;
};

// A board material: a name for the designers and the colour it shows.
struct TrackMaterial {
    std::string name;
    engine::Color color;
};

struct TrackMaterialListener {
    std::string switchType;
    TrackMaterial leftMaterial;
    TrackMaterial rightMaterial;
    // Per group, the boards it switches.
    std::vector<std::vector<TrackBox>> groups;
};

// A road-block trigger with its resetter and the blocks it swaps. Street blocks come and go whole;
// the others keep their objects and switch collider and look, and may switch off their triggers
// once passed.
struct TrackRoadBlock {
    TrackBox trigger;
    TrackBox resetter;
    std::vector<TrackBox> before;
    std::vector<TrackBox> after;
    bool street = true;
    bool closeTriggerAfterUse = false;
    bool closeResetterAfterUse = false;
};

struct TrackCameraModeVolume {
    TrackBox box;
    std::string changeModeTo;
};

// A camera of a track's film, placed relative to the player's start (x right, y up, z ahead).
struct TrackCinematicCamera {
    std::string name;
    engine::Vector3 offset;
    float fov = 40.0f;
    bool followPlayer = false;
    bool lookAtPlayer = false;
    bool followOpponent = false;
    bool lookAtOpponent = false;
};

struct TrackCinematicShot {
    std::string camera;
    float start = 0.0f;
    float end = 0.0f;
};

struct TrackCinematicSignal {
    float time = 0.0f;
    std::string name;
    bool value = false;
};

// The opening film of the track: cameras, the shots that cut between them, the signals that
// drive the start and the point a skip jumps to.
struct TrackCinematic {
    float duration = 0.0f;
    float skipMarker = 0.0f;
    std::vector<TrackCinematicCamera> cameras;
    std::vector<TrackCinematicShot> shots;
    std::vector<TrackCinematicSignal> signals;
    std::string removeFollowCamera;
};

struct TrackGameOverState {
    std::string name;
    // From the finish camera's place, in its own axes.
    engine::Vector3 offset;
    float fov = 40.0f;
};

// The finish-line cameras: where the finished car is photographed, the blurred background's view,
// the state camera's place and its states, and the photo finish's speed (km/h) to time scale.
struct TrackGameOver {
    Vehicle::TrackPose carSnapshot;
    Vehicle::TrackPose blurCamera;
    float blurCameraFov = 20.0f;
    Vehicle::TrackPose camera;
    std::vector<TrackGameOverState> states;
    std::vector<std::pair<float, float>> speedToTimeScale;
};

// A race track as content/tracks/<scene name>.json describes it: the test-ground part (ground,
// road, AI route, checkpoints, brake zones, spawns) plus what a race needs on top of it. Load
// checks the whole file and throws engine::ContentError naming the file and the first bad field.
class RaceTrackDescription {
public:
    Vehicle::TestTrack ground;
    std::vector<engine::Vector3> checkpointSizes;
    TrackBox finish;
    Vehicle::TrackPose finishPoint;
    std::vector<TrackBox> finishLineObjects;
    TrackBox showFinishLineObjects;
    std::optional<TrackPhotoFinish> photoFinish;
    std::vector<TrackBox> driftCheckpoints;
    DriftZoneTrackData driftZones;
    std::vector<TrackHighSteeringZone> highSteeringZones;
    std::vector<TrackBox> trams;
    std::vector<TrackBox> hiddenInLow;
    std::vector<TrackMaterialGate> materialGates;
    std::vector<TrackMaterialListener> materialListeners;
    std::vector<TrackRoadBlock> roadBlocks;
    std::vector<TrackCameraModeVolume> cameraModeVolumes;
    TrackGameOver gameOver;
    TrackCinematic cinematic;

    static std::string PathFor(std::string_view sceneName);
    static RaceTrackDescription Load(std::string_view sceneName);
    static RaceTrackDescription FromJson(std::string_view json, std::string_view source);
    // The same from a parsed document.
    static RaceTrackDescription FromDocument(const nlohmann::json& document, std::string_view source);
};

} // namespace Zentavo::InGameSystem
