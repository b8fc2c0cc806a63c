#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace Zentavo::Managers {

class ReferenceManager_MainMenu;

// The main menu's driver, the one component of the scene the engine calls: it passes creation, the
// first frame, enable, disable and each frame on to the garage's managers and the menu's
// additive-scene loader in their fixed orders. A menu with no garage to fill announces its (no)
// cars placed on its first frame, so the loading popup's readiness count still completes.
class MainMenuGeneralManager final : public engine::MonoBehaviour {
public:
    engine::WeakRef<ReferenceManager_MainMenu> referenceManagerMainMenu;

    MainMenuGeneralManager() = default;
    MainMenuGeneralManager(const MainMenuGeneralManager& other) = default;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::Managers
