#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <utility>
#include <vector>

namespace engine {
class Camera;
}

namespace Zentavo::Managers {

// Like FullScreenUIController, for every enabled camera but the main one: while an only-UI view is
// open they draw only the UI layer; each gets back the mask it had when first restricted.
class OnlyUIViewController final : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    int ViewCount() const { return viewCount; }

private:
    void OnOnlyUIViewEnabled(bool isEnabled);
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);
    void StartRestriction();
    void StopPending();
    void Revert();
    engine::Routine RestrictAtEndOfFrame();

    std::vector<std::pair<engine::WeakRef<engine::Camera>, int>> cameraLayers;
    int viewCount = 0;
    engine::RoutineHandle coroutine;
    int uIOnlyLayer = 0;
};

} // namespace Zentavo::Managers
