/*
 * Runs the game one frame at a time. Step advances the clocks, lets the scene manager work, runs
 * the fixed steps that the accumulated time covers, then goes through input, Start, Update,
 * LateUpdate, rendering and end-of-frame work, and finally clears away what was destroyed. Engine
 * systems join in through hooks, kept per phase and sorted by order; behaviours come from the
 * ObjectRegistry and run before the hooks of their phase. One LoopState holds the hooks, the
 * unspent time and the flag that keeps Step and Reset from running inside a frame.
 */
#include "engine/core/Engine.h"

#include "engine/core/CallSafely.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace engine {

namespace {

// Shared ownership lets a snapshot in RunHooks keep a hook, and its removed flag, valid after
// RemoveHook has taken it off the list.
struct Hook {
    HookId id = 0;
    int order = 0;
    std::string name;
    std::function<void()> callback;
    bool removed = false;
};

// Relies on Reset being the last enumerator; a phase placed after it would index past the hooks
// array.
constexpr std::size_t phaseCount = static_cast<std::size_t>(EnginePhase::Reset) + 1;

struct LoopState {
    std::array<std::vector<std::shared_ptr<Hook>>, phaseCount> hooks;
    HookId nextHookId = 0;
    // Scaled seconds not yet used up by fixed steps.
    double accumulator = 0.0;
    bool stepping = false;
};

LoopState& Loop() {
    // Never deleted, so the state stays usable while static objects are being destroyed.
    static LoopState* state = std::make_unique<LoopState>().release();
    return *state;
}

// A fixed step counts as due a hair early, so frames that add up to a whole number of steps on
// paper also do in floating point.
constexpr double stepTolerance = 1e-7;

// Clears the flag on every way out of Step, exceptions included; if it stayed set, later frames
// would be refused.
class SteppingGuard {
public:
    SteppingGuard() { Loop().stepping = true; }
    ~SteppingGuard() { Loop().stepping = false; }
    SteppingGuard(const SteppingGuard&) = delete;
    SteppingGuard& operator=(const SteppingGuard&) = delete;
};

// Time is summed in double and only copied to float here, so float rounding does not build up from
// frame to frame.
void PublishTime() {
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::fixedTime = static_cast<float>(Time::fixedTimeAsDouble);
    Time::realtimeSinceStartup = static_cast<float>(Time::realtimeSinceStartupAsDouble);
}

} // namespace

void Engine::Step(float frameSeconds) {
    if (Loop().stepping) {
        Debug::LogError("Engine::Step was called while a frame was running; the call is ignored");
        return;
    }
    const SteppingGuard guard;
    ObjectRegistry& registry = ObjectRegistry::Get();
    RoutineScheduler& routines = RoutineScheduler::Get();

    AdvanceTime(frameSeconds);
    RunHooks(EnginePhase::FrameStart);
    SceneManager::ProcessFrame();

    RunFixedSteps();

    RunHooks(EnginePhase::Input);
    RunStarts();
    RunBehaviours(EnginePhase::Update);
    RunHooks(EnginePhase::Update);
    routines.RunPass(RoutineScheduler::Pass::Update);

    RunBehaviours(EnginePhase::LateUpdate);
    RunHooks(EnginePhase::LateUpdate);
    RunHooks(EnginePhase::Render);

    routines.RunPass(RoutineScheduler::Pass::EndOfFrame);
    RunHooks(EnginePhase::EndOfFrame);

    // Due destroys wait until behaviours, routines and rendering are through with the frame. The
    // graveyard is flushed last, which also covers objects buried by the FrameEnd hooks.
    registry.RunDueDestroys(Time::timeAsDouble);
    registry.CompactBehaviours();
    RunHooks(EnginePhase::FrameEnd);
    registry.FlushGraveyard();
}

void Engine::Run(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i) {
        Step(frameSeconds);
    }
}

bool Engine::IsStepping() {
    return Loop().stepping;
}

void Engine::Reset() {
    if (Loop().stepping) {
        Debug::LogError("Engine::Reset was called while a frame was running; the call is ignored");
        return;
    }
    // Routine frames first: their locals may still point at objects.
    RoutineScheduler::Get().Clear();
    SceneManager::Reset();
    // Catches routines started while the scenes were being reset, before the objects they may
    // refer to go.
    RoutineScheduler::Get().Clear();
    ObjectRegistry::Get().Clear();
    Time::Reset();
    Loop().accumulator = 0.0;
    // Hooks stay registered across a reset; these run once objects and clocks have been cleared.
    RunHooks(EnginePhase::Reset);
}

HookId Engine::AddHook(EnginePhase phase, std::function<void()> hook, int order, std::string name) {
    LoopState& loop = Loop();
    auto added = std::make_shared<Hook>();
    // Incremented before use, so ids start at 1 and 0 is never handed out.
    added->id = ++loop.nextHookId;
    added->order = order;
    added->name = name.empty() ? std::string("engine hook") : std::move(name);
    added->callback = std::move(hook);
    auto& list = loop.hooks[static_cast<std::size_t>(phase)];
    // Finds the place behind hooks of equal order, so they run in the order they were added: with
    // orders 0, 0, 10, a new 0 goes to index 2.
    const auto at =
        std::upper_bound(list.begin(), list.end(), order,
                         [](int value, const std::shared_ptr<Hook>& h) { return value < h->order; });
    list.insert(at, added);
    return added->id;
}

bool Engine::RemoveHook(HookId id) {
    for (auto& list : Loop().hooks) {
        const auto it = std::find_if(list.begin(), list.end(), [id](const auto& h) { return h->id == id; });
        if (it != list.end()) {
            (*it)->removed = true;
            list.erase(it);
            return true;
        }
    }
    return false;
}

void Engine::RunHooks(EnginePhase phase) {
    // A snapshot: hooks may add or remove hooks; one removed during the phase does not run.
    const auto snapshot = Loop().hooks[static_cast<std::size_t>(phase)];
    for (const auto& hook : snapshot) {
        if (!hook->removed && hook->callback) {
            CallSafely(hook->callback, hook->name);
        }
    }
}

void Engine::AdvanceTime(float frameSeconds) {
    // A NaN, infinite or negative frame length counts as zero.
    const double frame = std::isfinite(frameSeconds) ? std::max(0.0, static_cast<double>(frameSeconds)) : 0.0;
    const double scale = std::max(0.0, static_cast<double>(Time::timeScale));
    // The cap applies before the scale and to game time only. With a maximum of 0.1 and a scale of
    // 2, a 0.5 second frame adds 0.2 seconds of game time and 0.5 of unscaled time.
    const double scaled = std::min(frame, static_cast<double>(Time::maximumDeltaTime)) * scale;

    ++Time::frameCount;
    Time::unscaledDeltaTime = static_cast<float>(frame);
    Time::deltaTime = static_cast<float>(scaled);
    Time::unscaledTimeAsDouble += frame;
    Time::realtimeSinceStartupAsDouble += frame;
    Time::timeAsDouble += scaled;
    Loop().accumulator += scaled;
    PublishTime();
}

void Engine::RunFixedSteps() {
    LoopState& loop = Loop();
    const double step = Time::fixedDeltaTime;
    // Written as a negation so that NaN is caught too. A step of zero would never use up the
    // accumulator, and the loop below would not end by itself.
    if (!(step > 0.0)) {
        loop.accumulator = 0.0;
        return;
    }
    const float frameDelta = Time::deltaTime;
    const float frameTime = Time::time;
    int steps = 0;
    // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 is carried into the next
    // frame.
    while (loop.accumulator + stepTolerance >= step) {
        if (steps >= maxFixedStepsPerFrame) {
            // At the cap, the whole steps still owed are dropped and only the remainder is kept,
            // so a slow frame does not burden the ones after it.
            loop.accumulator = std::fmod(loop.accumulator, step);
            break;
        }
        // The tolerance can admit a step slightly early, which would otherwise leave a tiny
        // negative remainder.
        loop.accumulator = std::max(0.0, loop.accumulator - step);
        ++steps;
        Time::fixedTimeAsDouble += step;
        Time::fixedTime = static_cast<float>(Time::fixedTimeAsDouble);
        Time::inFixedTimeStep = true;
        // Code running in a step reads the step's own delta and time; the frame's values are put
        // back after the loop.
        Time::deltaTime = static_cast<float>(step);
        Time::time = Time::fixedTime;

        RunStarts();
        RunBehaviours(EnginePhase::FixedStep);
        RunHooks(EnginePhase::FixedStep);
        RoutineScheduler::Get().RunPass(RoutineScheduler::Pass::FixedStep);
    }
    Time::inFixedTimeStep = false;
    Time::deltaTime = frameDelta;
    Time::time = frameTime;
}

void Engine::RunStarts() {
    ObjectRegistry& registry = ObjectRegistry::Get();
    // Behaviours added during the pass wait for the next one.
    const std::size_t count = registry.WaitingCount();
    if (count == 0) {
        return;
    }
    bool anyStarted = false;
    for (std::size_t i = 0; i < count; ++i) {
        MonoBehaviour* behaviour = registry.WaitingAt(i);
        if (behaviour == nullptr || behaviour->started || !behaviour->isLive()) {
            continue;
        }
        // Set before the call, so a Start that throws is not repeated and the behaviour still gets
        // its frame calls.
        behaviour->started = true;
        anyStarted = true;
        CallSafely([behaviour] { behaviour->Start(); }, "Start", behaviour);
    }
    // The destroyed ones go at the end of the frame.
    if (anyStarted) {
        // Entries are dropped only after the loop, since removing them during it would shift the
        // indexes.
        registry.DropStarted();
    }
}

void Engine::RunBehaviours(EnginePhase phase) {
    BehaviourPass pass = BehaviourPass::Update;
    switch (phase) {
    case EnginePhase::FixedStep:
        pass = BehaviourPass::FixedUpdate;
        break;
    case EnginePhase::Update:
        pass = BehaviourPass::Update;
        break;
    case EnginePhase::LateUpdate:
        pass = BehaviourPass::LateUpdate;
        break;
    default:
        return;
    }
    const ObjectRegistry& registry = ObjectRegistry::Get();
    // Behaviours added during the pass wait for the next one.
    const std::size_t count = registry.PassCount(pass);
    for (std::size_t i = 0; i < count; ++i) {
        MonoBehaviour* behaviour = registry.PassAt(pass, i);
        // Checked at each turn, so a behaviour disabled or destroyed by an earlier one in the same
        // pass is skipped, as is one whose Start has not run.
        if (behaviour == nullptr || !behaviour->started || !behaviour->isLive()) {
            continue;
        }
        switch (pass) {
        case BehaviourPass::FixedUpdate:
            CallSafely([behaviour] { behaviour->FixedUpdate(); }, "FixedUpdate", behaviour);
            break;
        case BehaviourPass::Update:
            CallSafely([behaviour] { behaviour->Update(); }, "Update", behaviour);
            break;
        case BehaviourPass::LateUpdate:
            CallSafely([behaviour] { behaviour->LateUpdate(); }, "LateUpdate", behaviour);
            break;
        }
    }
}

} // namespace engine
