#pragma once

#include <string>
#include <string_view>

namespace Zentavo::InGameSystem {

class RaceTrackDescription;

// Builds a race track's scene from its description in content/tracks/<scene name>.json: the test
// ground part (ground, road, AI route, checkpoints, brake zones), the checkpoint chains, the finish,
// the gadgets, the finish-line cameras, the opening film's cameras and sequence, the track
// constants, and the track's reference components, which hand their references to the race
// scene's registry as the scene comes in.
//
// Rules of use:
//   - Register makes a scene name loadable (by name or by address); loading a registered track
//     builds it into the scene being loaded.
//   - A file that cannot be read or checked makes the load fail with the file and field named,
//     before anything is built.
//   - Trigger boxes stand on the ground: a box's position is the middle of its base.
class TrackSceneBuilder {
public:
    // The name of the sequence's camera track, which the opening film binds to the brain.
    static constexpr std::string_view CinematicCameraTrackName = "Cinematic Cameras";

    static void Register(const std::string& sceneName);
    static void Build(std::string_view sceneName);
    // Takes the description by value: building fills its ground with the scene's objects.
    static void Build(RaceTrackDescription track);
};

} // namespace Zentavo::InGameSystem
