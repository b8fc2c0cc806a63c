/*
 * Keeps one process-wide task list behind a mutex. Posting appends to it, while pumping and
 * clearing swap the whole list out and work on their own copy, so the lock is held only for
 * moments.
 */
#include "engine/backend/MainThreadQueue.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

#include <deque>
#include <exception>
#include <mutex>

namespace engine {

namespace {

struct QueueState {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
    bool installed = false;
};

// Built on first use, so a post from another static's constructor finds it ready.
QueueState& State() {
    static QueueState state;
    return state;
}

} // namespace

void MainThreadQueue::Post(std::function<void()> task) {
    if (!task) {
        return;
    }
    QueueState& state = State();
    const std::lock_guard lock(state.mutex);
    state.tasks.push_back(std::move(task));
}

std::size_t MainThreadQueue::Pump() {
    QueueState& state = State();
    std::deque<std::function<void()>> ready;
    {
        const std::lock_guard lock(state.mutex);
        // Tasks run after the lock is released; a task that posts would otherwise deadlock on this
        // non-recursive mutex.
        ready.swap(state.tasks);
    }
    for (auto& task : ready) {
        try {
            task();
        } catch (const std::exception& exception) {
            Debug::LogException(exception, "a main-thread task");
        }
    }
    return ready.size();
}

std::size_t MainThreadQueue::Pending() {
    QueueState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.tasks.size();
}

void MainThreadQueue::Clear() {
    QueueState& state = State();
    // Declared outside the locked block so that captured state is destroyed unlocked.
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(state.mutex);
        dropped.swap(state.tasks);
    }
}

void MainThreadQueue::Install() {
    QueueState& state = State();
    if (state.installed) {
        return;
    }
    state.installed = true;
    Engine::AddHook(
        EnginePhase::FrameStart, [] { Pump(); }, 30, "main-thread queue");
    Engine::AddHook(
        EnginePhase::Reset, [] { Clear(); }, 0, "main-thread queue reset");
}

} // namespace engine
