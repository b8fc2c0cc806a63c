#pragma once

#include "game/foundation/assets/AdditiveSceneLoader.h"

#include <string>
#include <string_view>

namespace Zentavo::InGameSystem {

// The race scene's track loader: it loads the active race's track scenes by address on top of the
// race scene (the main track scene first, then the track's extra scenes), makes the main one the
// active scene once all are in, and announces them one frame later. A race without a track, or a
// track scene that fails to load, is reported as ExceptionOccurred, whose popup leaves the race,
// instead of leaving the race waiting for a track that never comes.
class TrackLoadSceneManager : public Common::AdditiveSceneLoader {
public:
    TrackLoadSceneManager() = default;
    TrackLoadSceneManager(const TrackLoadSceneManager& other) = default;

    // Stands in the list for a race without a usable track; no scene carries the name.
    static constexpr std::string_view NoTrackSceneName = "<no track>";

    std::string mainTrackSceneName;

    void InitSceneNames() override;
    void OnAdditiveScenesLoaded() override;
};

} // namespace Zentavo::InGameSystem
