/*
 * Turns a JSON track description into plain data, then into scene objects. Load and FromJson both
 * end in FromDocument, which checks the fields and stops at the first bad one, so a track it
 * returns has passed its checks. Build reads only that data and adds the ground, checkpoints,
 * route and brake zones to the scene, keeping a weak reference to the route for later callers.
 * DistanceFromRoad needs just the centre line and width, so it answers without Build.
 */
#include "game/vehicle/testground/TestTrack.h"

#include "engine/assets/ContentJsonReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "game/race/KARVO_AIBrakeZone.h"
#include "game/vehicle/ai/KARVO_AIWaypointsContainer.h"
#include "game/vehicle/ai/KARVO_Waypoint.h"
#include "game/vehicle/kit/KARVO_GroundMaterials.h"
#include "game/vehicle/templates/VehicleLayers.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Zentavo::Vehicle {

namespace {

using Json = nlohmann::json;

// Reads a description's fields and reports the first bad one with its JSON pointer.
class Reader : public engine::ContentJsonReader {
public:
    using ContentJsonReader::ContentJsonReader;

    // `at` is the pointer of the pose itself. Member and Number take it with a key, while Vector
    // takes the full pointer of its own value, so a bad position in the third checkpoint is
    // reported at /checkpoints/2/position.
    TrackPose Pose(const Json& value, const std::string& at) const {
        return {Vector(Member(value, "position", at), at + "/position"), Number(value, "yaw", at)};
    }
};

// Distance on the ground plane: the points are copies, so zeroing their heights leaves the
// caller's alone. The point is projected on the line and the fraction clamped to the segment. From
// (13, 5, 4) to the segment (0, 0, 0)-(10, 0, 0) the fraction 1.3 becomes 1, the nearest point is
// (10, 0, 0) and the result is 5.
float DistanceToSegment(engine::Vector3 point, engine::Vector3 a, engine::Vector3 b) {
    point.y = a.y = b.y = 0.0f;
    const engine::Vector3 along = b - a;
    const float length = along.sqrMagnitude();
    // `length` is the squared length, which makes the quotient a fraction of the segment without a
    // square root. Two equal points give 0 and would divide by zero, so the distance is then taken
    // to `a`.
    const float t =
        length > 0.0f ? engine::Mathf::Clamp01(engine::Vector3::Dot(point - a, along) / length) : 0.0f;
    return (point - (a + along * t)).magnitude();
}

engine::Quaternion Yaw(float degrees) {
    return engine::Quaternion::Euler(0.0f, degrees, 0.0f);
}

} // namespace

TestTrack TestTrack::Load(std::string_view trackName) {
    // The name goes in without its extension, and the finished path doubles as the source named in
    // errors.
    const std::string path =
        engine::Application::contentPath() + "/tracks/" + std::string(trackName) + ".json";
    return FromDocument(engine::ReadContentJsonFile(path), path);
}

TestTrack TestTrack::FromJson(std::string_view json, std::string_view source) {
    return FromDocument(engine::ParseContentJson(json, std::string(source)), source);
}

// The code after each Fail relies on it not returning: the name, for one, is read as a string
// straight after its type check.
TestTrack TestTrack::FromDocument(const nlohmann::json& document, std::string_view source) {
    const Reader read{std::string(source)};
    // The empty pointer stands for the whole document.
    if (!document.is_object()) {
        read.Fail("", "not a JSON object");
    }
    TestTrack track;
    const Json& nameValue = read.Member(document, "name", "");
    if (!nameValue.is_string()) {
        read.Fail("/name", "expected a text");
    }
    track.name = nameValue.get<std::string>();

    const Json& ground = read.Member(document, "ground", "");
    track.groundCenter = read.Vector(read.Member(ground, "center", "/ground"), "/ground/center");
    track.groundSize = read.Vector(read.Member(ground, "size", "/ground"), "/ground/size");

    const Json& road = read.Member(document, "road", "");
    track.roadWidth = read.Number(road, "width", "/road");
    // Written as a negation so that NaN is refused along with zero and negative widths.
    if (!(track.roadWidth > 0.0f)) {
        read.Fail("/road/width", "must be above 0");
    }
    // Optional: a road without it is open, and its last point is not joined to its first.
    track.roadClosed = road.value("closed", false);
    const Json& line = read.Array(road, "centreline", "/road");
    for (std::size_t i = 0; i < line.size(); ++i) {
        track.centreline.push_back(read.Vector(line[i], "/road/centreline/" + std::to_string(i)));
    }
    // DistanceFromRoad counts on this minimum: an open line needs two points to have one segment,
    // and its unsigned size() - 1 would wrap on an empty line.
    if (track.centreline.size() < 2) {
        read.Fail("/road/centreline", "needs two points at least");
    }

    const Json& route = read.Array(document, "waypoints", "");
    for (std::size_t i = 0; i < route.size(); ++i) {
        track.waypoints.push_back(read.Vector(route[i], "/waypoints/" + std::to_string(i)));
    }
    const Json& checkpointList = read.Array(document, "checkpoints", "");
    for (std::size_t i = 0; i < checkpointList.size(); ++i) {
        track.checkpoints.push_back(read.Pose(checkpointList[i], "/checkpoints/" + std::to_string(i)));
    }
    // Checkpoints without a route are accepted, as is a track with neither.
    if (!track.waypoints.empty() && track.checkpoints.empty()) {
        read.Fail("/checkpoints", "a route needs checkpoints for its lanes");
    }
    const Json& zones = read.Array(document, "brakeZones", "");
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const std::string at = "/brakeZones/" + std::to_string(i);
        TrackBrakeZone zone;
        zone.pose = read.Pose(zones[i], at);
        zone.size = read.Vector(read.Member(zones[i], "size", at), at + "/size");
        zone.targetSpeed = read.Number(zones[i], "targetSpeed", at);
        track.brakeZones.push_back(zone);
    }
    const Json& spawns = read.Array(document, "spawnPoints", "");
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        track.spawnPoints.push_back(read.Pose(spawns[i], "/spawnPoints/" + std::to_string(i)));
    }
    return track;
}

// Each call creates a new set of objects and removes none from an earlier call; `route` then
// refers to the newest container.
void TestTrack::Build() {
    const int groundLayer = VehicleLayers::Ground();
    engine::GameObject* ground = engine::GameObject::Create(name + " Ground");
    ground->layer = groundLayer;
    // The centre is used as described, with no shift here. For the top face to lie at y = 0 it
    // must sit half the thickness below, such as y = -0.5 for a slab 1 high.
    ground->transform()->SetPosition(groundCenter);
    auto* slab = ground->AddComponent<engine::BoxCollider>();
    slab->size = groundSize;
    // Without a material table the slab keeps the collider's default and the track is still built.
    if (const KARVO_GroundMaterials* table = KARVO_GroundMaterials::Instance()) {
        slab->sharedMaterial = table->GroundMaterial("Asphalt");
    }

    // The checkpoints must stand before the route is made, because each waypoint works out its
    // lanes in Init below.
    engine::GameObject* holder = engine::GameObject::Create("CheckpointHolder");
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        engine::GameObject* checkpoint =
            engine::GameObject::Create("CheckPoint " + std::to_string(i), holder->transform());
        checkpoint->tag = "CheckPoint";
        checkpoint->transform()->SetPositionAndRotation(checkpoints[i].position, Yaw(checkpoints[i].yaw));
    }

    engine::GameObject* routeObject = engine::GameObject::Create(name + " Waypoints");
    auto* container = routeObject->AddComponent<KARVO_AIWaypointsContainer>();
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        engine::GameObject* point =
            engine::GameObject::Create("Waypoint " + std::to_string(i), routeObject->transform());
        point->transform()->SetPosition(waypoints[i]);
        auto* waypoint = point->AddComponent<KARVO_Waypoint>();
        // Init comes after SetPosition, so the waypoint is set up at its final place and not at
        // the origin.
        waypoint->Init();
        container->waypoints.emplace_back(waypoint);
    }
    route = container;

    for (std::size_t i = 0; i < brakeZones.size(); ++i) {
        const TrackBrakeZone& zone = brakeZones[i];
        engine::GameObject* zoneObject = engine::GameObject::Create("Brake Zone " + std::to_string(i));
        zoneObject->tag = "BrakeZone";
        // A zone's position marks the middle of its base, while the box is centred on its object,
        // hence the lift by half the height. A zone 4 high at y = 0 gets its centre at y = 2 and
        // reaches from 0 to 4.
        zoneObject->transform()->SetPositionAndRotation(
            zone.pose.position + engine::Vector3{0.0f, zone.size.y * 0.5f, 0.0f}, Yaw(zone.pose.yaw));
        auto* box = zoneObject->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = zone.size;
        zoneObject->AddComponent<KARVO_AIBrakeZone>()->targetSpeed = zone.targetSpeed;
    }
}

engine::Transform* TestTrack::WaypointsTransform() const {
    const KARVO_AIWaypointsContainer* container = route.get();
    return container != nullptr ? container->transform() : nullptr;
}

float TestTrack::DistanceFromRoad(engine::Vector3 point) const {
    float nearest = std::numeric_limits<float>::infinity();
    // A closed road has one segment more, from the last point back to the first, which the modulo
    // below provides. Four points give segments 0-1, 1-2, 2-3 and 3-0 when closed, and the first
    // three when open.
    const std::size_t segments = roadClosed ? centreline.size() : centreline.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        nearest = engine::Mathf::Min(
            nearest, DistanceToSegment(point, centreline[i], centreline[(i + 1) % centreline.size()]));
    }
    // The width is shared by both sides of the centre line. On a road 10 wide, a point 8 from the
    // line is 3 off the road, and one 4 from it would give -1 and is held at 0.
    return engine::Mathf::Max(nearest - roadWidth * 0.5f, 0.0f);
}

} // namespace Zentavo::Vehicle
