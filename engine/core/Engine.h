#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// The frame loop.
//
// Engine::Step(frameSeconds) runs one frame, in this order:
//   1. time advances (scaled by Time::timeScale, clamped by Time::maximumDeltaTime);
//      FrameStart hooks; pending scene loads and unloads move on;
//   2. as many fixed steps as the accumulated scaled time holds (at most maxFixedStepsPerFrame;
//      the rest is dropped), each: Start of new behaviours, FixedUpdate of behaviours, FixedStep
//      systems in their order, routines waiting for the fixed step;
//   3. Input hooks; Start of new behaviours; Update of behaviours; Update hooks; routines
//      (frames, seconds, conditions, operations, other routines);
//   4. LateUpdate of behaviours; LateUpdate hooks; Render hooks;
//   5. routines waiting for the end of the frame; EndOfFrame hooks;
//   6. deferred destroys that are due; FrameEnd hooks.
// Behaviours run in creation order; a pass leaves out those that keep MonoBehaviour's empty
// method for it, so a field of idle behaviours costs nothing per frame. An exception from a behaviour,
// routine, hook or callback is logged where it is caught and the frame goes on.
//
// Other modules plug in through hooks instead of engine/core knowing them: physics adds its
// FixedStep systems, the input system an Input hook, tweens an Update hook, a render backend a
// Render hook, and any module with global state a Reset hook. The loop never runs re-entrantly.

namespace engine {

enum class EnginePhase {
    FrameStart,
    FixedStep,
    Input,
    Update,
    LateUpdate,
    Render,
    EndOfFrame,
    FrameEnd,
    Reset
};

// Suggested orders for the FixedStep systems of physics: lower runs first.
namespace FixedStepOrder {
inline constexpr int LatePhysicsPass = 100;
inline constexpr int Wheels = 200;
inline constexpr int Simulation = 300;
inline constexpr int TransformSync = 400;
inline constexpr int Contacts = 500;
} // namespace FixedStepOrder

using HookId = std::uint64_t;

// The frame loop and its hooks; see the banner above.
class Engine {
public:
    static void Step(float frameSeconds);
    // Runs count frames of frameSeconds each.
    static void Run(int count, float frameSeconds);
    static bool IsStepping();

    // Destroys every object and scene, stops every routine, clears scene builders and the
    // scene events, sets the clock back, then runs the Reset hooks. Hooks stay registered.
    static void Reset();

    // Hooks of one phase run by ascending order, then in the order they were added.
    static HookId AddHook(EnginePhase phase, std::function<void()> hook, int order = 0,
                          std::string name = {});
    static HookId AddFixedStepSystem(std::function<void()> system, int order = 0, std::string name = {}) {
        return AddHook(EnginePhase::FixedStep, std::move(system), order, std::move(name));
    }
    // False when no hook has that id.
    static bool RemoveHook(HookId id);

    static inline int maxFixedStepsPerFrame = 20;

private:
    static void RunHooks(EnginePhase phase);
    static void AdvanceTime(float frameSeconds);
    static void RunFixedSteps();
    static void RunStarts();
    static void RunBehaviours(EnginePhase phase);
};

// Removes its hook when it goes; for modules and tests that register for a limited time.
class ScopedHook {
public:
    ScopedHook() = default;
    explicit ScopedHook(HookId hookId) : id(hookId) {}
    ScopedHook(EnginePhase phase, std::function<void()> hook, int order = 0)
        : id(Engine::AddHook(phase, std::move(hook), order)) {}
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;
    ScopedHook(ScopedHook&& other) noexcept : id(std::exchange(other.id, 0)) {}
    ScopedHook& operator=(ScopedHook&& other) noexcept {
        if (this != &other) {
            Reset();
            id = std::exchange(other.id, 0);
        }
        return *this;
    }
    ~ScopedHook() { Reset(); }
    void Reset() {
        if (id != 0) {
            Engine::RemoveHook(std::exchange(id, 0));
        }
    }

private:
    HookId id = 0;
};

} // namespace engine
