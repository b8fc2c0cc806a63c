#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/race/RaceSceneInterfaces.h"

namespace engine {
class CameraBrain;
}

namespace Zentavo::InGameSystem {

// Updates the race camera's brain once a frame, after everything else has moved, when the brain
// is set to wait for it (the race driver calls it from its late update).
class CameraRigBrainController : public engine::MonoBehaviour, public IRaceCameraBrain {
public:
    CameraRigBrainController() = default;
    CameraRigBrainController(const CameraRigBrainController& other) = default;

    engine::WeakRef<engine::CameraBrain> cameraRigBrain;

    void LateUpdateInit() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::InGameSystem
