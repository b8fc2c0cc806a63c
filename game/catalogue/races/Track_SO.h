#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/common/AppEnums.h"

#include <string>
#include <vector>

namespace Zentavo::CarSystem {

// A track: its base scene, the scenes loaded on top of it, its length and the player's spawn point.
class Track_SO : public engine::DataAsset {
public:
    Common::SceneNames sceneName = Common::SceneNames::Main_Menu;
    std::vector<std::string> additiveSceneNames;
    float trackLength = 0.0f;
    int playerSpawnIndex = 0;

    Common::SceneNames SceneName() const { return sceneName; }
    // The name the global constants' scene table loads the base scene by; throws std::out_of_range
    // for a scene the table lacks.
    std::string SceneNameForLoading() const;
    const std::vector<std::string>& AdditiveSceneNames() const { return additiveSceneNames; }
    float TrackLength() const { return trackLength; }
    int PlayerSpawnIndex() const { return playerSpawnIndex; }
    bool HasAdditiveScenes() const { return !additiveSceneNames.empty(); }

    static void Describe(engine::reflect::Describer<Track_SO>& d);
};

} // namespace Zentavo::CarSystem
