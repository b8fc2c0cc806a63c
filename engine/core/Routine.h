#pragma once

#include "engine/core/AsyncOperation.h"

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Routines: work spread over frames, written as C++20 coroutines.
//
// A function returning engine::Routine may co_await:
//   NextFrame{n}               resume n frames later (after Update), 1 by default
//   WaitForSeconds{s}          s seconds of scaled time (never, while the time scale is 0)
//   WaitForSecondsRealtime{s}  s seconds of unscaled time
//   EndOfFrame{}               after LateUpdate and rendering of this frame
//   WaitForFixedUpdate{}       after the next fixed step's physics
//   WaitUntil{pred} / WaitWhile{pred}   checked once per frame after Update
//   an AsyncOperation          until it is done (failed counts as done)
//   another Routine            runs it at once, resumes when it ends; its exception comes out here
//   a RoutineHandle            until that running routine ends
//   anything with keepWaiting() while it answers true
// Nothing a routine waits for resumes it in the same pass in which it began waiting.
//
// A routine does nothing until StartCoroutine hands it to a host. Write routines as member
// functions or functions taking parameters by value: a lambda's captures die with the lambda, not
// with the routine. An exception escaping a routine is logged and ends that routine only.
//
// Inside a co_await expression, make no lambda that owns values and brace-build no aggregate
// whose members have destructors: GCC 12 destroys such temporaries twice. Name them first:
//   auto ready = [shared] { return shared->done; };   co_await WaitUntil{ready};
// Conditions that capture only this, references or pointers may be written in place.

namespace engine {

class AsyncOperation;
class Routine;
class RoutinePromise;

struct NextFrame {
    int frames = 1;
};
struct WaitForSeconds {
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
struct EndOfFrame {};
struct WaitForFixedUpdate {};

namespace detail {
// GCC 12 destroys twice a lambda made inside a co_await expression (and an aggregate with
// members that have destructors, built there with braces). A condition that only refers to things
// (captures this, references, pointers) has nothing to destroy and is safe; one that owns values
// must be a named variable, made before the co_await. The check turns the crash into a compile error.
template <class F>
inline constexpr bool SafeInsideCoAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
} // namespace detail

// Resumes once the condition answers true.
class WaitUntil {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, WaitUntil> &&
             std::is_invocable_r_v<bool, F&>) explicit WaitUntil(F&& condition)
        : predicate(std::forward<F>(condition)) {
        static_assert(detail::SafeInsideCoAwait<F&&>,
                      "a condition that owns values must be a named variable made before the co_await");
    }

    std::function<bool()> predicate;
};

// Resumes once the condition answers false.
class WaitWhile {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, WaitWhile> &&
             std::is_invocable_r_v<bool, F&>) explicit WaitWhile(F&& condition)
        : predicate(std::forward<F>(condition)) {
        static_assert(detail::SafeInsideCoAwait<F&&>,
                      "a condition that owns values must be a named variable made before the co_await");
    }

    std::function<bool()> predicate;
};

// Names a running routine. Empty when StartCoroutine refused to start; IsRunning turns false when
// the routine ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return id != 0; }
    std::uint64_t Id() const { return id; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t routineId) : id(routineId) {}

    std::uint64_t id = 0;
};

template <class T>
concept KeepWaitingInstruction = requires(const T& instruction) {
    { instruction.keepWaiting() } -> std::convertible_to<bool>;
};

namespace detail {

struct RoutineTask;

void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, NextFrame request);
void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, WaitForSeconds request);
void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, WaitForSecondsRealtime request);
void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, EndOfFrame request);
void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, WaitForFixedUpdate request);
void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, WaitUntil request);
void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, WaitWhile request);
void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current,
                    std::shared_ptr<AsyncOperation> request);
void SuspendRoutine(RoutineTask* task, std::coroutine_handle<> current, RoutineHandle request);
void SetCurrentFrame(RoutineTask* task, std::coroutine_handle<> current);

// Hands a wait request to the scheduler and suspends.
template <class Request> struct WaitAwaiter {
    Request request;

    bool await_ready() const noexcept { return false; }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> current) {
        SuspendRoutine(current.promise().task, current, std::move(request));
    }
    void await_resume() const noexcept {}
};

// Runs a nested routine inside the awaiting one's task.
struct NestedRoutineAwaiter {
    Routine& child;

    bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> parent) noexcept;
    void await_resume() const;
};

} // namespace detail

// The promise behind Routine: links a coroutine frame to its task and to the routine awaiting it.
class RoutinePromise {
public:
    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> self) noexcept {
                const auto parent = self.promise().parent;
                if (parent) {
                    SetCurrentFrame(self.promise().task, parent);
                    return parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        return FinalAwaiter{};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    auto await_transform(NextFrame request) { return detail::WaitAwaiter<NextFrame>{request}; }
    auto await_transform(WaitForSeconds request) { return detail::WaitAwaiter<WaitForSeconds>{request}; }
    auto await_transform(WaitForSecondsRealtime request) {
        return detail::WaitAwaiter<WaitForSecondsRealtime>{request};
    }
    auto await_transform(EndOfFrame request) { return detail::WaitAwaiter<EndOfFrame>{request}; }
    auto await_transform(WaitForFixedUpdate request) {
        return detail::WaitAwaiter<WaitForFixedUpdate>{request};
    }
    auto await_transform(WaitUntil request) { return detail::WaitAwaiter<WaitUntil>{std::move(request)}; }
    auto await_transform(WaitWhile request) { return detail::WaitAwaiter<WaitWhile>{std::move(request)}; }
    auto await_transform(RoutineHandle request) { return detail::WaitAwaiter<RoutineHandle>{request}; }
    template <class Operation>
    requires std::derived_from<Operation, AsyncOperation>
    auto await_transform(std::shared_ptr<Operation> operation) {
        return detail::WaitAwaiter<std::shared_ptr<AsyncOperation>>{std::move(operation)};
    }
    auto await_transform(AsyncOperation& operation) {
        return detail::WaitAwaiter<std::shared_ptr<AsyncOperation>>{operation.shared_from_this()};
    }
    template <KeepWaitingInstruction Instruction> auto await_transform(Instruction instruction) {
        const auto keepWaiting = [held = std::move(instruction)] {
            return static_cast<bool>(held.keepWaiting());
        };
        return detail::WaitAwaiter<WaitWhile>{WaitWhile{keepWaiting}};
    }
    detail::NestedRoutineAwaiter await_transform(Routine& nested);
    detail::NestedRoutineAwaiter await_transform(Routine&& nested);

private:
    friend class Routine;
    friend class RoutineScheduler;
    friend struct detail::NestedRoutineAwaiter;
    template <class Request> friend struct detail::WaitAwaiter;

    detail::RoutineTask* task = nullptr;
    std::coroutine_handle<RoutinePromise> parent;
    std::exception_ptr exception;
};

// The return type of a routine. Owns its coroutine frame until StartCoroutine takes it over (or a
// parent routine awaits it); destroying an unstarted Routine frees the frame.
class Routine {
public:
    using promise_type = RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Holds a coroutine frame that has not been handed over.
    bool IsValid() const { return static_cast<bool>(handle); }

private:
    friend class RoutinePromise;
    friend class RoutineScheduler;
    friend struct detail::NestedRoutineAwaiter;

    explicit Routine(std::coroutine_handle<RoutinePromise> frame) : handle(frame) {}

    std::coroutine_handle<RoutinePromise> handle;
};

inline Routine RoutinePromise::get_return_object() noexcept {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}
inline detail::NestedRoutineAwaiter RoutinePromise::await_transform(Routine& nested) {
    return detail::NestedRoutineAwaiter{nested};
}
inline detail::NestedRoutineAwaiter RoutinePromise::await_transform(Routine&& nested) {
    return detail::NestedRoutineAwaiter{nested};
}

} // namespace engine
