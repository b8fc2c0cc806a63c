#pragma once

#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace Zentavo::InGameSystem {

class GeneralRaceManager;

// The race driver's companion for the work that must come after every other component: the race
// manager's late physics-step dispatch (ahead of the wheels and the physics step, after every
// component's own physics call) and the camera brain's update after every late frame call.
class GeneralRaceManager_LateUpdate : public engine::MonoBehaviour {
public:
    GeneralRaceManager_LateUpdate() = default;
    GeneralRaceManager_LateUpdate(const GeneralRaceManager_LateUpdate& other)
        : engine::MonoBehaviour(other), generalRaceManager(other.generalRaceManager) {}

    // Set with the scene.
    engine::WeakRef<GeneralRaceManager> generalRaceManager;

    void OnEnable() override;
    void OnDisable() override;

private:
    void LateFixedUpdatePass();
    void LateUpdatePass();

    engine::ScopedHook latePhysicsPass;
    engine::ScopedHook lateFramePass;
};

} // namespace Zentavo::InGameSystem
