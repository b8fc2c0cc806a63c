/*
 * Resolves a track's base scene to its loading name through the global scene table, and describes
 * the track's data.
 */
#include "game/catalogue/races/Track_SO.h"

#include "game/foundation/constants/GlobalConstantsHolder_SO.h"

namespace Zentavo::CarSystem {

std::string Track_SO::SceneNameForLoading() const {
    return Common::GlobalConstantsHolder_SO::Instance().SceneNamesDict().at(sceneName).SceneName;
}

void Track_SO::Describe(engine::reflect::Describer<Track_SO>& d) {
    d.Field("sceneName", "", &Track_SO::sceneName);
    // These are already names, unlike sceneName, and SceneNameForLoading does not cover them.
    d.Field("additiveSceneNames", "", &Track_SO::additiveSceneNames);
    d.Field("trackLength", "", &Track_SO::trackLength);
    d.Field("playerSpawnIndex", "", &Track_SO::playerSpawnIndex);
}

} // namespace Zentavo::CarSystem
