#include "game/shell/scenes/SceneDriverStandIn.h"

#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/assets/ListAdditiveSceneLoader.h"

namespace Zentavo::Managers {

void SceneDriverStandIn::OnEnable() {
    Common::ListAdditiveSceneLoader* loader = listAdditiveSceneLoader.get();
    if (loader == nullptr) {
        return;
    }
    // Set up once, when the loader is live: its set-up starts a routine on it.
    if (!isSetUp) {
        isSetUp = true;
        loader->InitAwake();
    }
    loader->OnEnableInit();
}

void SceneDriverStandIn::Start() {
    if (announcesGarageCars) {
        CarSystem::EventManager::AllCarsInGarageAreInstantiated();
    }
}

void SceneDriverStandIn::OnDisable() {
    if (Common::ListAdditiveSceneLoader* loader = listAdditiveSceneLoader.get()) {
        loader->OnDisableInit();
    }
}

} // namespace Zentavo::Managers
