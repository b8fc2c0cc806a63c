/*
 * Delays release callbacks by some frames and runs each at most once. ReleaseLater wraps the
 * callback in a shared entry, held by the waiting routine and, when an active instance hosts it,
 * by that runner's pending list. Whichever comes first, the routine or the runner's disable or
 * destroy, runs the entry, and the other finds it done.
 */
#include "game/foundation/assets/CoroutineHelper.h"

#include "engine/core/CallSafely.h"
#include "engine/core/RoutineRunner.h"

#include <algorithm>

namespace Zentavo::Helper {

void CoroutineHelper::PendingRelease::Run() {
    if (done) {
        return;
    }
    // Set before the call, so a release that leads back here does not run a second time.
    done = true;
    engine::CallSafely(release, "CoroutineHelper release");
    release = nullptr;
}

void CoroutineHelper::InitAwake() {
    _instance = this;
}

engine::RoutineHandle CoroutineHelper::_StartCoroutine(engine::Routine routine) {
    if (CoroutineHelper* runner = _instance.get(); runner != nullptr && runner->isActiveAndEnabled()) {
        return runner->StartCoroutine(std::move(routine));
    }
    return engine::RoutineRunner::Start(std::move(routine));
}

engine::Routine CoroutineHelper::ReleaseAfter(std::shared_ptr<PendingRelease> entry, int frames) {
    co_await engine::NextFrame{frames};
    entry->Run();
    // Read again after the wait, since the instance may have gone or changed; erasing an entry the
    // list no longer holds does nothing.
    if (CoroutineHelper* runner = _instance.get()) {
        auto& list = runner->pending;
        list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    }
}

void CoroutineHelper::ReleaseLater(std::function<void()> release, int frames) {
    auto entry = std::make_shared<PendingRelease>();
    entry->release = std::move(release);
    CoroutineHelper* runner = _instance.get();
    if (runner != nullptr && runner->isActiveAndEnabled()) {
        runner->pending.push_back(entry);
        runner->StartCoroutine(ReleaseAfter(entry, frames));
        return;
    }
    engine::RoutineRunner::Start(ReleaseAfter(std::move(entry), frames));
}

void CoroutineHelper::RunPendingNow() {
    // Taken first: a release may start another load and hand back another release.
    const auto due = std::exchange(pending, {});
    for (const auto& entry : due) {
        entry->Run();
    }
}

void CoroutineHelper::OnDisable() {
    RunPendingNow();
}

void CoroutineHelper::OnDestroy() {
    RunPendingNow();
    // A newer instance may have taken the slot in InitAwake and must keep it.
    if (_instance.get() == this) {
        _instance.reset();
    }
}

} // namespace Zentavo::Helper
