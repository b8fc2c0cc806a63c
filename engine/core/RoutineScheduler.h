#pragma once

#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class MonoBehaviour;

namespace detail {

struct WaitFrames {
    int targetFrame = 0;
};
struct WaitScaled {
    double until = 0.0;
};
struct WaitRealtime {
    double until = 0.0;
};
struct WaitEndOfFrame {};
struct WaitFixedStep {};
struct WaitPredicate {
    std::function<bool()> predicate;
    bool resumeWhen = true;
};
struct WaitOperation {
    std::shared_ptr<AsyncOperation> operation;
};
struct WaitRoutine {
    std::uint64_t id = 0;
};

using WaitState = std::variant<std::monostate, WaitFrames, WaitScaled, WaitRealtime, WaitEndOfFrame,
                               WaitFixedStep, WaitPredicate, WaitOperation, WaitRoutine>;

// One started routine: its outermost frame (owned), the innermost frame to resume next, and what
// that frame waits for.
struct RoutineTask {
    std::uint64_t id = 0;
    WeakRef<MonoBehaviour> host;
    std::coroutine_handle<RoutinePromise> root;
    std::coroutine_handle<> current;
    WaitState wait;
    std::uint64_t waitPass = 0;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

} // namespace detail

// Runs the routines of every host. Internal to engine/core: hosts start and stop routines through
// MonoBehaviour, the frame loop calls RunPass at its three routine points.
class RoutineScheduler {
public:
    enum class Pass { FixedStep, Update, EndOfFrame };

    static RoutineScheduler& Get();

    RoutineHandle Start(MonoBehaviour& host, Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(const MonoBehaviour* host);
    bool IsRunning(std::uint64_t id) const;

    void RunPass(Pass pass);
    // Frees every routine frame (the engine reset).
    void Clear();

    std::uint64_t CurrentPass() const { return passSerial; }
    std::string HostName(const detail::RoutineTask& task) const;

private:
    void Resume(detail::RoutineTask& task);
    void Finish(detail::RoutineTask& task);
    bool IsReady(detail::RoutineTask& task, Pass pass);
    detail::RoutineTask* FindTask(std::uint64_t id) const;

    std::vector<std::unique_ptr<detail::RoutineTask>> tasks;
    std::uint64_t nextId = 0;
    std::uint64_t passSerial = 0;
    int passDepth = 0;
};

} // namespace engine
