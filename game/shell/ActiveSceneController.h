#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <string>

namespace Zentavo::Managers {

// Keeps the global variables' scene fields (current scene name, main-menu and race flags, the
// scene's base name) on the last scene the game fully switched to. A sub-manager of the global
// manager: set-up reads the engine's active scene; while enabled it follows the engine's active
// scene changes whose previous scene is no longer loaded (an additive scene made active is not a
// switch).
//
// A scene missing from the scene table is logged and leaves the base name as it was.
class ActiveSceneController : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    static constexpr const char* NotInSceneTableError = "THIS IS IS NOT IN globalConstants.SceneNamesDict";

    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void DealWithActiveScene(const std::string& sceneName);
    void SetSceneBaseNameEnum(const std::string& sceneName);

private:
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);
};

} // namespace Zentavo::Managers
