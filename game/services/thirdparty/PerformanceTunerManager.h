#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/events/ScopedSubscription.h"
#include "game/services/thirdparty/ThirdPartyManager.h"

namespace Zentavo::ThirdParty {

// Measures each scene load with the performance tuner: from the switch of the active scene to the
// scene's readiness to play, annotated with the scene and the quality level.
class PerformanceTunerManager : public ThirdPartyManager {
public:
    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // Waits for the end of the first frame, then starts the tuner.
    engine::Routine StartTuner();
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);
    void OnSceneReadyToPlay();

    int result = 0;

private:
    engine::ScopedSubscription sceneChangedSubscription;
    engine::ScopedSubscription readySubscription;
};

} // namespace Zentavo::ThirdParty
