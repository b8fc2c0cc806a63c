#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <functional>
#include <memory>
#include <vector>

namespace Zentavo::Helper {

// The host of the routines that outlive the objects that start them: the delayed releases of
// content loaded by address and the end-of-frame saves. A sub-manager of the global scene driver;
// its set-up makes it the instance. Without an instance (before the global driver exists) the
// engine's shared runner hosts the routines instead.
//
// A release handed to ReleaseLater always happens: a frame later on the runner, or at once when the
// runner is disabled or destroyed first, so nothing loaded is kept for ever by a runner that went.
class CoroutineHelper : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    static inline engine::WeakRef<CoroutineHelper> _instance;

    void InitAwake() override;
    void OnEnableInit() override {}
    void OnDisableInit() override {}

    static engine::RoutineHandle _StartCoroutine(engine::Routine routine);

    // Runs release after `frames` frames on the runner, or at once if the runner stops first.
    static void ReleaseLater(std::function<void()> release, int frames = 1);
    // Releases still waiting on this runner.
    std::size_t pendingReleases() const { return pending.size(); }

    void OnDisable() override;
    void OnDestroy() override;

private:
    struct PendingRelease {
        std::function<void()> release;
        bool done = false;
        void Run();
    };

    static engine::Routine ReleaseAfter(std::shared_ptr<PendingRelease> entry, int frames);
    void RunPendingNow();

    std::vector<std::shared_ptr<PendingRelease>> pending;
};

} // namespace Zentavo::Helper
