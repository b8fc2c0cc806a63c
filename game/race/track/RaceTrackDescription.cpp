/*
 * Turns a track's JSON document into a RaceTrackDescription, checking values as it reads them.
 * Load and FromJson differ only in where the document comes from; both end in FromDocument. That
 * function lets TestTrack and DriftZoneTrackData read their parts of the same document and reads
 * the rest through Reader. Each helper is given the place of its value in the document, so that a
 * failure can name the exact field. Checks rely on Fail not returning: the code after them uses
 * the value as valid.
 */
#include "game/race/track/RaceTrackDescription.h"

#include "engine/assets/ContentJsonReader.h"
#include "engine/platform/Application.h"

#include <nlohmann/json.hpp>

namespace Zentavo::InGameSystem {

namespace {

using Json = nlohmann::json;

// Reads the race part of a track file and reports the first bad field with its JSON pointer.
class Reader : public engine::ContentJsonReader {
public:
    using ContentJsonReader::ContentJsonReader;
    using ContentJsonReader::Vector;

    // The position is read before the yaw, since a braced list is evaluated from left to right;
    // with both bad, the position is the one reported.
    Vehicle::TrackPose Pose(const Json& value, const std::string& at) const {
        return {Vector(Member(value, "position", at), at + "/position"), Number(value, "yaw", at)};
    }

    TrackBox Box(const Json& value, const std::string& at) const {
        TrackBox box;
        box.pose = Pose(value, at);
        box.size = Vector(Member(value, "size", at), at + "/size");
        // The test is written as "not above 0", so a NaN would fail too. A size of [4, 0, 2] is
        // refused because of its y side.
        if (!(box.size.x > 0.0f && box.size.y > 0.0f && box.size.z > 0.0f)) {
            Fail(at + "/size", "every side must be above 0");
        }
        // The name is optional and stays empty when the key is absent.
        if (value.contains("name")) {
            box.name = Text(value, "name", at);
        }
        return box;
    }

    TrackMaterial Material(const Json& value, const std::string& at) const {
        const Json& color = Member(value, "color", at);
        // Alpha is required, so [1, 0.5, 0] is refused. The numbers are kept as written, neither
        // scaled nor clamped.
        if (!color.is_array() || color.size() != 4) {
            Fail(at + "/color", "expected [r, g, b, a]");
        }
        float channels[4] = {};
        for (std::size_t i = 0; i < 4; ++i) {
            if (!color[i].is_number()) {
                Fail(at + "/color", "expected [r, g, b, a]");
            }
            channels[i] = color[i].get<float>();
        }
        return {Text(value, "name", at), engine::Color{channels[0], channels[1], channels[2], channels[3]}};
    }

    std::vector<TrackBox> Boxes(const Json& object, const std::string& key, const std::string& at) const {
        std::vector<TrackBox> boxes;
        // Boxes keep the order of the file, and each one gets its own place for error messages.
        Each(object, key, at,
             [&](const Json& item, const std::string& where) { boxes.push_back(Box(item, where)); });
        return boxes;
    }
};

void ReadGameOver(const Reader& read, const Json& value, TrackGameOver& gameOver) {
    const std::string at = "/gameOver";
    gameOver.carSnapshot = read.Pose(read.Member(value, "carSnapshot", at), at + "/carSnapshot");
    // The blur camera's object holds its field of view beside its pose, so it is kept and read
    // twice.
    const Json& blur = read.Member(value, "blurCamera", at);
    gameOver.blurCamera = read.Pose(blur, at + "/blurCamera");
    gameOver.blurCameraFov = read.Number(blur, "fov", at + "/blurCamera");
    gameOver.camera = read.Pose(read.Member(value, "camera", at), at + "/camera");
    read.Each(value, "states", at, [&](const Json& item, const std::string& where) {
        gameOver.states.push_back({read.Text(item, "name", where),
                                   read.Vector(read.Member(item, "offset", where), where + "/offset"),
                                   read.Number(item, "fov", where)});
    });
    read.Each(value, "speedToTimeScale", at, [&](const Json& item, const std::string& where) {
        // Size and types are checked before the elements are converted below. An entry [120, 0.25]
        // becomes the pair (120, 0.25): speed first, time scale second.
        if (!item.is_array() || item.size() != 2 || !item[0].is_number() || !item[1].is_number()) {
            read.Fail(where, "expected [speed, time scale]");
        }
        const float scale = item[1].get<float>();
        // A scale of 1 is allowed and 0 is not. Pairs are stored in file order, without sorting.
        if (!(scale > 0.0f && scale <= 1.0f)) {
            read.Fail(where, "the time scale must lie in (0, 1]");
        }
        gameOver.speedToTimeScale.emplace_back(item[0].get<float>(), scale);
    });
}

void ReadCinematic(const Reader& read, const Json& value, TrackCinematic& cinematic) {
    const std::string at = "/cinematic";
    cinematic.duration = read.Number(value, "duration", at);
    if (!(cinematic.duration > 0.0f)) {
        read.Fail(at + "/duration", "must be above 0");
    }
    cinematic.skipMarker = read.Number(value, "skipMarker", at);
    // The duration must be read first, as it is the upper limit here. Both ends are allowed: with
    // a duration of 8, a marker of 0 or 8 passes and 8.5 fails.
    if (cinematic.skipMarker < 0.0f || cinematic.skipMarker > cinematic.duration) {
        read.Fail(at + "/skipMarker", "must lie within the film");
    }
    // The cameras must be read before the shots, which are checked against their names.
    read.Each(value, "cameras", at, [&](const Json& item, const std::string& where) {
        TrackCinematicCamera camera;
        camera.name = read.Text(item, "name", where);
        camera.offset = read.Vector(read.Member(item, "offset", where), where + "/offset");
        camera.fov = read.Number(item, "fov", where);
        camera.followPlayer = read.Flag(item, "followPlayer", where, false);
        camera.lookAtPlayer = read.Flag(item, "lookAtPlayer", where, false);
        camera.followOpponent = read.Flag(item, "followOpponent", where, false);
        camera.lookAtOpponent = read.Flag(item, "lookAtOpponent", where, false);
        cinematic.cameras.push_back(camera);
    });
    read.Each(value, "shots", at, [&](const Json& item, const std::string& where) {
        TrackCinematicShot shot{read.Text(item, "camera", where), read.Number(item, "start", where),
                                read.Number(item, "end", where)};
        // Stays true once a camera matches. A film without cameras therefore refuses any shot.
        bool known = false;
        for (const TrackCinematicCamera& camera : cinematic.cameras) {
            known = known || camera.name == shot.camera;
        }
        if (!known) {
            read.Fail(where + "/camera", "names no camera of the film");
        }
        // A shot of no length is refused as well: start 2 and end 2 fails, start 2 and end 2.5
        // passes.
        if (!(shot.end > shot.start)) {
            read.Fail(where + "/end", "must come after the start");
        }
        cinematic.shots.push_back(shot);
    });
    read.Each(value, "signals", at, [&](const Json& item, const std::string& where) {
        cinematic.signals.push_back({read.Number(item, "time", where), read.Text(item, "name", where),
                                     read.Flag(item, "value", where, false)});
    });
    cinematic.removeFollowCamera = read.Text(value, "removeFollowCamera", at);
}

} // namespace

std::string RaceTrackDescription::PathFor(std::string_view sceneName) {
    // For a scene named "Harbor" this gives the content path followed by "/tracks/Harbor.json".
    return engine::Application::contentPath() + "/tracks/" + std::string(sceneName) + ".json";
}

RaceTrackDescription RaceTrackDescription::Load(std::string_view sceneName) {
    const std::string path = PathFor(sceneName);
    // The path also serves as the source name, so errors in the content point to the file.
    return FromDocument(engine::ReadContentJsonFile(path), path);
}

RaceTrackDescription RaceTrackDescription::FromJson(std::string_view json, std::string_view source) {
    return FromDocument(engine::ParseContentJson(json, std::string(source)), source);
}

RaceTrackDescription RaceTrackDescription::FromDocument(const nlohmann::json& document,
                                                        std::string_view source) {
    RaceTrackDescription track;
    // The ground part is read first, so a fault it reports comes before any from the race part.
    track.ground = Vehicle::TestTrack::FromDocument(document, source);
    const Reader read{std::string(source)};

    // Each checkpoint is checked as a full box, but only its size is kept here. The sizes follow
    // file order, so entry 0 belongs to the first checkpoint of the document.
    read.Each(document, "checkpoints", "", [&](const Json& item, const std::string& where) {
        track.checkpointSizes.push_back(read.Box(item, where).size);
    });
    track.finish = read.Box(read.Member(document, "finish", ""), "/finish");
    const Json& finishPoint = read.Member(document, "finishPoint", "");
    track.finishPoint = read.Pose(finishPoint, "/finishPoint");
    // The objects sit inside the finish point's own JSON object, hence the nested place name.
    track.finishLineObjects = read.Boxes(finishPoint, "objects", "/finishPoint");
    track.showFinishLineObjects =
        read.Box(read.Member(document, "showFinishLineObjects", ""), "/showFinishLineObjects");
    const Json& photo = read.Member(document, "photoFinish", "");
    // A track without a photo finish says so with an explicit null, which leaves the optional
    // empty.
    if (!photo.is_null()) {
        track.photoFinish = TrackPhotoFinish{read.Box(photo, "/photoFinish"),
                                             read.Flag(photo, "isAlwaysEnable", "/photoFinish", false)};
    }
    // This list may be left out of the document, and the vector then stays empty.
    if (document.contains("driftCheckpoints")) {
        track.driftCheckpoints = read.Boxes(document, "driftCheckpoints", "");
    }
    track.driftZones = DriftZoneTrackData::FromDocument(document, source);
    read.Each(document, "highSteeringZones", "", [&](const Json& item, const std::string& where) {
        track.highSteeringZones.push_back({read.Box(item, where), read.Number(item, "steerAngle", where)});
    });
    track.trams = read.Boxes(document, "trams", "");
    track.hiddenInLow = read.Boxes(document, "hiddenInLow", "");
    read.Each(document, "materialGates", "", [&](const Json& item, const std::string& where) {
        TrackMaterialGate gate;
        gate.box = read.Box(item, where);
        // The switch type and the direction stay plain text; whether the words are known ones is
        // not checked here.
        gate.switchType = read.Text(item, "switchType", where);
        read.Each(item, "groupIndexes", where, [&](const Json& index, const std::string& indexAt) {
            // Whole numbers from 0 pass, while 1.5, "1" and -1 are refused. Whether a listener has
            // such a group is not checked here.
            if (!index.is_number_integer() || index.get<int>() < 0) {
                read.Fail(indexAt, "expected a group number from 0");
            }
            gate.groupIndexes.push_back(index.get<int>());
        });
        gate.materialIndexToChange = static_cast<int>(read.Number(item, "materialIndexToChange", where));
        gate.direction = read.Text(item, "direction", where);
        gate.setAtStart = read.Flag(item, "setAtStart", where, false);
        track.materialGates.push_back(gate);
    });
    read.Each(document, "materialListeners", "", [&](const Json& item, const std::string& where) {
        TrackMaterialListener listener;
        listener.switchType = read.Text(item, "switchType", where);
        listener.leftMaterial =
            read.Material(read.Member(item, "leftMaterial", where), where + "/leftMaterial");
        listener.rightMaterial =
            read.Material(read.Member(item, "rightMaterial", where), where + "/rightMaterial");
        read.Each(item, "groups", where, [&](const Json& group, const std::string& groupAt) {
            // A group is itself a list of boards, so it is walked by hand and the board's index is
            // added to the place: the second board's place ends in "/1".
            if (!group.is_array()) {
                read.Fail(groupAt, "expected a list of boards");
            }
            std::vector<TrackBox> boards;
            for (std::size_t i = 0; i < group.size(); ++i) {
                boards.push_back(read.Box(group[i], groupAt + "/" + std::to_string(i)));
            }
            // An empty group is stored too. Dropping it would shift the numbers of the groups
            // after it, and gates name groups by number.
            listener.groups.push_back(std::move(boards));
        });
        track.materialListeners.push_back(std::move(listener));
    });
    read.Each(document, "roadBlocks", "", [&](const Json& item, const std::string& where) {
        // The values must follow the member order of TrackRoadBlock. The three flags at the end
        // have the same type, so the compiler would not notice two of them swapped. Street is
        // passed true as its default, like the struct's own, and the two closing flags false.
        track.roadBlocks.push_back({read.Box(read.Member(item, "trigger", where), where + "/trigger"),
                                    read.Box(read.Member(item, "resetter", where), where + "/resetter"),
                                    read.Boxes(item, "before", where), read.Boxes(item, "after", where),
                                    read.Flag(item, "street", where, true),
                                    read.Flag(item, "closeTriggerAfterUse", where, false),
                                    read.Flag(item, "closeResetterAfterUse", where, false)});
    });
    read.Each(document, "cameraModeVolumes", "", [&](const Json& item, const std::string& where) {
        track.cameraModeVolumes.push_back({read.Box(item, where), read.Text(item, "changeModeTo", where)});
    });
    // Both helpers fill the track's members in place, and the track is returned only once they
    // have finished.
    ReadGameOver(read, read.Member(document, "gameOver", ""), track.gameOver);
    ReadCinematic(read, read.Member(document, "cinematic", ""), track.cinematic);
    return track;
}

} // namespace Zentavo::InGameSystem
