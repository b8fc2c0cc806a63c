/*
 * While enabled, hooks two late passes into the engine loop and forwards them to the race driver,
 * skipping a pass when the driver is gone.
 */
#include "game/race/GeneralRaceManager_LateUpdate.h"

#include "game/race/GeneralRaceManager.h"

namespace Zentavo::InGameSystem {

void GeneralRaceManager_LateUpdate::OnEnable() {
    // Both callbacks capture this object, so OnDisable has to reset the hooks before the object
    // can go away.
    latePhysicsPass = engine::ScopedHook(engine::Engine::AddFixedStepSystem(
        [this] { LateFixedUpdatePass(); }, engine::FixedStepOrder::LatePhysicsPass,
        "race late physics pass"));
    lateFramePass = engine::ScopedHook(engine::EnginePhase::LateUpdate, [this] { LateUpdatePass(); });
}

void GeneralRaceManager_LateUpdate::OnDisable() {
    latePhysicsPass.Reset();
    lateFramePass.Reset();
}

void GeneralRaceManager_LateUpdate::LateFixedUpdatePass() {
    if (GeneralRaceManager* driver = generalRaceManager.get()) {
        driver->LateFixedUpdate();
    }
}

void GeneralRaceManager_LateUpdate::LateUpdatePass() {
    if (GeneralRaceManager* driver = generalRaceManager.get()) {
        driver->LateUpdateInit();
    }
}

} // namespace Zentavo::InGameSystem
