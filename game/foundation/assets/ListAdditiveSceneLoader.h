#pragma once

#include "game/foundation/assets/AdditiveSceneLoader.h"
#include "game/foundation/common/AppEnums.h"

#include <vector>

namespace Zentavo::Common {

// Loads the scenes of a list of the game's scenes, each by address or not as the scene table of
// the global constants says, and may make one of them the active scene as soon as all have loaded.
class ListAdditiveSceneLoader : public AdditiveSceneLoader {
public:
    std::vector<SceneNames> sceneNamesToLoad;
    bool setActiveScene = false;
    SceneNames activeScene = SceneNames::Main_Menu;

    // Fills the lists from the scene table, after clearing them so a second set-up loads each scene
    // once. Throws std::out_of_range for a scene the table lacks.
    void InitSceneNames() override;
    // The announcement a frame later, and the active scene at once.
    void OnAdditiveScenesLoaded() override;
};

} // namespace Zentavo::Common
