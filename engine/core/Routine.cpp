/*
 * Turns what a routine awaits into a wait state on its task and passes control between nested
 * routines. SuspendRoutine overloads convert relative requests into absolute frames or times, and
 * SetWait stores the result with the innermost suspended frame, the one the scheduler resumes. A
 * nested routine shares its parent's task, so its waits hold up the whole chain.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {

// Measured a little early so a wait of exactly n fixed frames is not pushed one frame late by
// rounding in the summed frame times.
constexpr double timeTolerance = 1e-5;

void SetWait(detail::RoutineTask* task, std::coroutine_handle<> current, detail::WaitState state) {
    if (task == nullptr) {
        return;
    }
    task->current = current;
    task->wait = std::move(state);
    // The pass stamp lets IsReady refuse this wait during the pass in which it began.
    task->waitPass = RoutineScheduler::Get().CurrentPass();
}

} // namespace

bool RoutineHandle::IsRunning() const {
    return id != 0 && RoutineScheduler::Get().IsRunning(id);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        // Emptying the source leaves one owner, so the frame is destroyed only once.
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

namespace detail {

void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, NextFrame request) {
    // Counts below one are raised to one: at frame 10, NextFrame{0} and NextFrame{1} both target
    // frame 11, NextFrame{3} frame 13.
    SetWait(task, current, WaitFrames{Time::frameCount + std::max(1, request.frames)});
}

void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, WaitForSeconds request) {
    SetWait(task, current, WaitScaled{Time::timeAsDouble + request.seconds - timeTolerance});
}

void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, WaitForSecondsRealtime request) {
    SetWait(task, current,
            WaitRealtime{Time::realtimeSinceStartupAsDouble + request.seconds - timeTolerance});
}

void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, EndOfFrame) {
    SetWait(task, current, WaitEndOfFrame{});
}

void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, WaitForFixedUpdate) {
    SetWait(task, current, WaitFixedStep{});
}

void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, WaitUntil request) {
    // The flag is the predicate answer that resumes the routine: true here, false for WaitWhile.
    SetWait(task, current, WaitPredicate{std::move(request.predicate), true});
}

void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, WaitWhile request) {
    SetWait(task, current, WaitPredicate{std::move(request.predicate), false});
}

void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current,
                    std::shared_ptr<AsyncOperation> request) {
    SetWait(task, current, WaitOperation{std::move(request)});
}

void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, RoutineHandle request) {
    SetWait(task, current, WaitRoutine{request.Id()});
}

void SetCurrentFrame(RoutineTask* task, std::coroutine_handle<> current) {
    if (task != nullptr) {
        task->current = current;
    }
}

bool NestedRoutineAwaiter::await_ready() const noexcept {
    // An empty or finished child has nothing to run, so the parent goes on without suspending.
    return !child.handle || child.handle.done();
}

std::coroutine_handle<>
NestedRoutineAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> parent) noexcept {
    RoutinePromise& promise = child.handle.promise();
    promise.task = parent.promise().task;
    promise.parent = parent;
    SetCurrentFrame(promise.task, child.handle);
    // Returning the child's handle starts it at once; its final_suspend later makes the parent
    // current and resumes it.
    return child.handle;
}

void NestedRoutineAwaiter::await_resume() const {
    // An exception stored by the child's promise surfaces in the parent at its co_await.
    if (child.handle && child.handle.promise().exception) {
        std::rethrow_exception(child.handle.promise().exception);
    }
}

} // namespace detail

} // namespace engine
