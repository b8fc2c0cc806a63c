#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace Zentavo::Common {
class ListAdditiveSceneLoader;
}

namespace Zentavo::Managers {

// Stands in for a scene's own driver until the scene's screens and managers are built: it sets up
// and enables the scene's additive-scene loader (which announces the additive scenes a frame
// later), and in scenes that show garage cars it announces on its first frame that the cars are
// placed, so the loading popup's readiness count completes.
class SceneDriverStandIn final : public engine::MonoBehaviour {
public:
    engine::WeakRef<Common::ListAdditiveSceneLoader> listAdditiveSceneLoader;
    bool announcesGarageCars = false;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    bool isSetUp = false;
};

} // namespace Zentavo::Managers
