/*
 * Keeps the started routines and resumes each when the pass it waits for comes and its condition
 * holds. Start runs a routine at once up to its first wait; from then on RunPass tests the stored
 * wait state and resumes the ready ones. Finish ends a task by marking it and destroying its
 * frame, but leaves the entry in the list. Entries go when the outermost RunPass ends, or in
 * Clear, so indexes stay valid while routines start and stop others.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/CallSafely.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cassert>

namespace engine {

using detail::RoutineTask;

namespace {

bool HostCanRun(const WeakRef<MonoBehaviour>& host) {
    const MonoBehaviour* behaviour = host.get();
    return behaviour != nullptr && behaviour->isActiveAndEnabled();
}

} // namespace

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler* scheduler = std::make_unique<RoutineScheduler>().release();
    return *scheduler;
}

RoutineHandle RoutineScheduler::Start(MonoBehaviour& host, Routine routine) {
    if (!routine.handle) {
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = ++nextId;
    task->host = WeakRef<MonoBehaviour>(&host);
    task->root = std::exchange(routine.handle, {});
    task->current = task->root;
    task->root.promise().task = task.get();
    RoutineTask& started = *task;
    // The task joins the list before it first runs, so the routine can already be found by id. The
    // list holds pointers, so the reference survives a reallocation caused by routines started
    // inside Resume.
    tasks.push_back(std::move(task));
    const RoutineHandle handle(started.id);
    Resume(started);
    return handle;
}

void RoutineScheduler::Stop(std::uint64_t id) {
    if (RoutineTask* task = FindTask(id)) {
        // A coroutine frame must not be destroyed while it executes, so a running routine is only
        // flagged and Resume finishes it at its next suspension.
        if (task->running) {
            task->stopRequested = true;
        } else {
            Finish(*task);
        }
    }
}

void RoutineScheduler::StopAll(const MonoBehaviour* host) {
    // Indexed: finishing a routine runs its frame's destructors, which may start others.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        RoutineTask& task = *tasks[i];
        if (task.finished || task.host.Key() != static_cast<const Object*>(host)->LifeToken().get()) {
            continue;
        }
        if (task.running) {
            task.stopRequested = true;
        } else {
            Finish(task);
        }
    }
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    const RoutineTask* task = FindTask(id);
    // A routine asked to stop counts as ended at once, even while its code is still on the stack.
    return task != nullptr && !task->finished && !task->stopRequested;
}

RoutineTask* RoutineScheduler::FindTask(std::uint64_t id) const {
    for (const auto& task : tasks) {
        if (task->id == id) {
            return task.get();
        }
    }
    return nullptr;
}

std::string RoutineScheduler::HostName(const RoutineTask& task) const {
    return DescribeObject(task.host.get());
}

void RoutineScheduler::Resume(RoutineTask& task) {
    // Resuming a finished, running or completed coroutine is undefined behaviour, not a late no-op.
    assert(!task.finished && !task.running && task.current && !task.current.done());
    task.running = true;
    // Cleared before resuming because the coroutine stores its next wait during the call; clearing
    // afterwards would lose it.
    task.wait = std::monostate{};
    task.current.resume();
    task.running = false;
    // The resumed frame may be a nested one; only the root being done means the whole routine has
    // ended.
    if (task.root.done()) {
        if (task.root.promise().exception) {
            try {
                std::rethrow_exception(task.root.promise().exception);
            } catch (const std::exception& exception) {
                Debug::LogException(exception, "routine of " + HostName(task));
            } catch (...) {
                Debug::LogError("routine of " + HostName(task) + ": unknown exception");
            }
        }
        Finish(task);
    } else if (task.stopRequested) {
        Finish(task);
    }
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.finished) {
        return;
    }
    // Set before the frame is destroyed: destructors of its locals may call back into the
    // scheduler, and a second Finish must return early.
    task.finished = true;
    task.wait = std::monostate{};
    if (task.root) {
        std::exchange(task.root, {}).destroy();
    }
    task.current = {};
}

bool RoutineScheduler::IsReady(RoutineTask& task, Pass pass) {
    // A wait stamped with pass 7 is refused while passSerial is 7 and considered from 8 on.
    if (task.waitPass >= passSerial) {
        return false;
    }
    return std::visit(
        [&](auto& wait) -> bool {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, detail::WaitFixedStep>) {
                return pass == Pass::FixedStep;
            } else if constexpr (std::is_same_v<W, detail::WaitEndOfFrame>) {
                return pass == Pass::EndOfFrame;
            } else if constexpr (std::is_same_v<W, std::monostate>) {
                return false;
            } else {
                // The remaining kinds are tested in the Update pass only, so a delay that runs out
                // earlier in the frame still resumes there.
                if (pass != Pass::Update) {
                    return false;
                }
                if constexpr (std::is_same_v<W, detail::WaitFrames>) {
                    return Time::frameCount >= wait.targetFrame;
                } else if constexpr (std::is_same_v<W, detail::WaitScaled>) {
                    return Time::timeAsDouble >= wait.until;
                } else if constexpr (std::is_same_v<W, detail::WaitRealtime>) {
                    return Time::realtimeSinceStartupAsDouble >= wait.until;
                } else if constexpr (std::is_same_v<W, detail::WaitOperation>) {
                    return wait.operation == nullptr || wait.operation->isDone();
                } else if constexpr (std::is_same_v<W, detail::WaitRoutine>) {
                    return !IsRunning(wait.id);
                } else {
                    // Presetting the resuming answer makes an empty predicate resume at once.
                    bool answer = wait.resumeWhen;
                    if (wait.predicate && !CallSafely([&] { answer = wait.predicate(); }, "routine condition",
                                                      task.host.get())) {
                        // Finish replaces the variant that wait refers to, so wait must not be
                        // touched after it.
                        Finish(task);
                        return false;
                    }
                    return answer == wait.resumeWhen;
                }
            }
        },
        task.wait);
}

void RoutineScheduler::RunPass(Pass pass) {
    ++passSerial;
    ++passDepth;
    // The count is fixed up front: routines started during this pass have already run to their
    // first wait and are next looked at in a later pass.
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks[i];
        if (task.finished || task.running) {
            continue;
        }
        // A destroyed, inactive or disabled host ends its routines rather than pausing them;
        // enabling it again does not bring them back.
        if (!HostCanRun(task.host)) {
            Finish(task);
            continue;
        }
        if (IsReady(task, pass) && !task.finished) {
            Resume(task);
        }
    }
    assert(passDepth > 0);
    --passDepth;
    // Erasing in a nested pass would shift the indexes of the outer loop. Tasks still running are
    // kept because Resume uses them after the coroutine returns.
    if (passDepth == 0) {
        std::erase_if(tasks, [](const auto& task) { return task->finished && !task->running; });
    }
}

void RoutineScheduler::Clear() {
    // The size is read on each turn, so routines started by a frame's destructors are finished
    // too.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Finish(*tasks[i]);
    }
    tasks.clear();
}

} // namespace engine
