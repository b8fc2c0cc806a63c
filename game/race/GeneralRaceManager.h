#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"

// The race scene's driver.
//
// Rules of use:
//   - The race scene has one GeneralRaceManager; it alone takes the engine's calls for the race
//     flow and passes them on in a fixed order: the registry, the track loader, the race manager
//     chosen by the active race's type (the other race managers on the object are disabled), the
//     positions, objectives, game over, race sound and quality hiding.
//   - It needs the scene registry (ReferenceManager_RacingSystem) and the active race holder set
//     before its object is enabled, and the race managers, the car spawner and the companion
//     GeneralRaceManager_LateUpdate on its own object.
//   - A race type other than DRIFT, DRAG and STREET throws std::out_of_range when the scene is
//     created. Tear-down runs through CustomOnDisable, registered with the scene tear-down
//     registry at creation; the engine's own disable call does nothing here. A scene destroyed
//     without that registry runs the tear-down from the driver's destruction instead.

namespace Zentavo::InGameSystem {

class ActiveRaceVariablesHolder_SO;
class RaceManager_Base;
class ReferenceManager_RacingSystem;

// The race scene's driver; see the banner above.
class GeneralRaceManager : public engine::MonoBehaviour {
public:
    GeneralRaceManager() = default;
    GeneralRaceManager(const GeneralRaceManager& other) = default;

    engine::WeakRef<RaceManager_Base> activeRaceManager;
    // Set with the scene.
    ActiveRaceVariablesHolder_SO* activeRaceVariablesHolderSO = nullptr;
    Common::RaceType selectedRaceType = Common::RaceType::DRIFT;
    // Set with the scene.
    engine::WeakRef<ReferenceManager_RacingSystem> referenceManagerRacingSystem;

    RaceManager_Base* ActiveRaceManager() const { return activeRaceManager.get(); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Runs once per race scene; later calls do nothing.
    void CustomOnDisable();
    // The camera brain's once-per-frame update, run by the companion after everything else.
    void LateUpdateInit();
    // The late physics-step dispatch of the active race manager.
    void LateFixedUpdate();
    void SetSelectedRaceType();
    void DisableAllOtherRaceManagers();
    void OnAddittiveScenesLoaded();
    void EventManager_OnAdditiveScenesLoaded();

private:
    bool tornDown = false;

    ReferenceManager_RacingSystem* Registry() const { return referenceManagerRacingSystem.get(); }
};

} // namespace Zentavo::InGameSystem
