/*
 * Turns an engine scene name into the global scene fields. Set-up and the scene-change handler
 * both end in DealWithActiveScene, which fills the shared variables and then has
 * SetSceneBaseNameEnum derive the base name from them. The subscription lasts from OnEnableInit to
 * OnDisableInit, so changes made outside that span are not followed.
 */
#include "game/shell/ActiveSceneController.h"

#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"

namespace Zentavo::Managers {

void ActiveSceneController::InitAwake() {
    DealWithActiveScene(engine::SceneManager::GetActiveScene().name());
}

void ActiveSceneController::OnEnableInit() {
    engine::SceneManager::activeSceneChanged.Subscribe(this, &ActiveSceneController::OnActiveSceneChanged);
}

void ActiveSceneController::OnDisableInit() {
    engine::SceneManager::activeSceneChanged.Unsubscribe(this, &ActiveSceneController::OnActiveSceneChanged);
}

void ActiveSceneController::OnActiveSceneChanged(engine::Scene previous, engine::Scene next) {
    if (previous.isLoaded()) {
        return;
    }
    DealWithActiveScene(next.name());
}

void ActiveSceneController::DealWithActiveScene(const std::string& sceneName) {
    auto& variables = Common::GlobalVariablesHolder_SO::Instance();
    variables.IsMainMenuScene = Common::GlobalConstantsHolder_SO::IsMainMenuScene(sceneName);
    variables.CurrentSceneName = sceneName;
    variables.IsRaceScene = Common::GlobalConstantsHolder_SO::IsRaceScene(sceneName);
    // Comes last because SetSceneBaseNameEnum reads IsRaceScene from the shared variables; called
    // earlier, it would choose its branch by the previous scene's flag.
    SetSceneBaseNameEnum(sceneName);
}

void ActiveSceneController::SetSceneBaseNameEnum(const std::string& sceneName) {
    auto& variables = Common::GlobalVariablesHolder_SO::Instance();
    if (variables.IsRaceScene) {
        // A race scene takes its base name from the active race's track instead of the scene
        // table. With no registry, race holder or track, the earlier base name stays and nothing
        // is logged.
        const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
        const auto* race = registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
        if (race != nullptr && race->TrackSo() != nullptr) {
            variables.CurrentSceneBaseNameEnum = race->TrackSo()->SceneName();
        }
        return;
    }
    // The table is keyed by the enum, so finding a name means walking the entries; the first match
    // wins.
    for (const auto& [scene, info] : Common::GlobalConstantsHolder_SO::Instance().SceneNamesDict()) {
        if (info.SceneName == sceneName) {
            variables.CurrentSceneBaseNameEnum = scene;
            return;
        }
    }
    engine::Debug::LogError(std::string(NotInSceneTableError) + " (" + sceneName + ")");
}

} // namespace Zentavo::Managers
