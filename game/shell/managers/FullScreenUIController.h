#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

namespace Zentavo::Managers {

// Stops the main camera drawing the 3D world while a full-screen view is open: from the end of the
// frame in which the first such view opens it draws only the UI layer, and its own mask comes back
// when the last one closes. A scene change with a view open restricts the new scene's camera too.
class FullScreenUIController final : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    int ViewCount() const { return viewCount; }
    int UIOnlyLayer() const { return uIOnlyLayer; }

private:
    void OnFullscreenViewEnabled(bool isEnabled);
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);
    void StartRestriction();
    void StopPending();
    engine::Routine RestrictAtEndOfFrame();

    int originalLayerMask = -1;
    int viewCount = 0;
    engine::RoutineHandle coroutine;
    int uIOnlyLayer = 0;
};

} // namespace Zentavo::Managers
