#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/shell/ManagersEventManager.h"

namespace Zentavo::Managers {

// The counting both UI-only camera controllers share: views announce themselves open and closed on
// an event; from the end of the frame in which the first opens, the subclass restricts its cameras
// to the UI layer, and when the last closes it gives them back. A close without an open is ignored,
// so the count never goes below zero; a scene change with a view open restricts the new scene's
// cameras too.
class UIOnlyCameraRestriction : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    int ViewCount() const { return viewCount; }
    int UIOnlyLayer() const { return uIOnlyLayer; }

protected:
    explicit UIOnlyCameraRestriction(EventManager::Event<bool>& viewEnabled) : viewEnabled(&viewEnabled) {}

    // Restricts the cameras; runs at the end of a frame.
    virtual void Restrict() = 0;
    // Gives the cameras back what they had.
    virtual void Revert() = 0;
    // Forgets what was recorded at set-up.
    virtual void Forget() {}

private:
    void OnViewEnabled(bool isEnabled);
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);
    void StartRestriction();
    void StopPending();
    engine::Routine RestrictAtEndOfFrame();

    EventManager::Event<bool>* viewEnabled;
    int viewCount = 0;
    engine::RoutineHandle coroutine;
    int uIOnlyLayer = 0;
};

} // namespace Zentavo::Managers
