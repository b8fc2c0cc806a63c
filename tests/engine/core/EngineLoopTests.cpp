/*
 * Drives the engine by hand, one frame at a time, and checks what runs, in which order and how
 * often. Probes, routines and hooks append lines to one trace, and most tests compare that trace
 * with the exact list expected. Creating objects already writes Awake and OnEnable lines, so tests
 * clear the trace before the frames they look at. The last test plays a longer scenario twice and
 * requires identical traces.
 */
#include "CoreTestSupport.h"

#include "engine/core/RoutineRunner.h"
#include "engine/log/LogCapture.h"

#include <stdexcept>

using namespace engine;
using coretest::CoreTest;
using coretest::Probe;
using coretest::Trace;

namespace {

class StepCounter : public MonoBehaviour {
public:
    void FixedUpdate() override {
        ++fixedSteps;
        // During a fixed step deltaTime stands for the fixed step and not for the frame's length,
        // so movement code works unchanged in either method.
        EXPECT_FLOAT_EQ(Time::deltaTime, Time::fixedDeltaTime);
        EXPECT_TRUE(Time::inFixedTimeStep);
    }
    void Update() override { ++updates; }

    int fixedSteps = 0;
    int updates = 0;
};

class Thrower : public MonoBehaviour {
public:
    // The count lives outside the component and is held by address, so the int has to outlive the
    // object.
    explicit Thrower(int& updatesSeen) : updates(&updatesSeen) {}
    void Update() override {
        // Counted before the throw, so the test can tell that the method was entered again in the
        // next frame.
        ++*updates;
        throw std::runtime_error("gearbox jammed");
    }
    int* updates;
};

// Writes a routine's progress into the trace at each of its resume points.
class PhaseRoutines : public Probe {
public:
    using Probe::Probe;
    void Start() override {
        // Keeps the Driver:Start line that the override would otherwise hide.
        Probe::Start();
        StartCoroutine(Frames());
        StartCoroutine(FrameEnd());
        StartCoroutine(Fixed());
    }
    Routine Frames() {
        // Start runs in the first frame, so this resumes in the second, after the Update hooks and
        // before LateUpdate.
        co_await NextFrame{};
        trace->push_back("routine:NextFrame");
    }
    Routine FrameEnd() {
        // Resumes in the frame that started it, after Render and before the EndOfFrame hooks.
        co_await EndOfFrame{};
        trace->push_back("routine:EndOfFrame");
    }
    Routine Fixed() {
        // Start comes before the fixed steps of its frame, so this still catches the first frame's
        // step and resumes after that step's hooks.
        co_await WaitForFixedUpdate{};
        trace->push_back("routine:FixedUpdate");
    }
};

// Behaviours that keep some of the empty per-pass methods, each writing what it gets.
class Writer : public MonoBehaviour {
public:
    Writer(Trace& into, std::string label) : trace(&into), label(std::move(label)) {}
    void Start() override { Write("Start"); }
    void Write(const std::string& what) const { trace->push_back(label + ":" + what); }

private:
    Trace* trace;
    std::string label;
};

class UpdateOnly : public Writer {
public:
    using Writer::Writer;
    void Update() override { Write("Update"); }
};

// Declares no Update of its own. The engine must still find the inherited one when it decides
// which behaviours belong to the Update pass.
class InheritsUpdate : public UpdateOnly {
public:
    using UpdateOnly::UpdateOnly;
};

class LateOnly : public Writer {
public:
    using Writer::Writer;
    void LateUpdate() override { Write("LateUpdate"); }
};

} // namespace

using EngineLoop = CoreTest;

// Scaled frame time is added up and spent in fixed steps, and what is left over is carried to the
// next frame. Seven frames of 0.01 s make 0.07 s, which is three steps of 0.02 s with 0.01 s
// remaining.
TEST_F(EngineLoop, FixedStepsComeFromTheAccumulatedScaledTime) {
    struct Case {
        const char* label;
        float frameSeconds;
        int frames;
        float timeScale;
        int maxSteps;
        int expectedFixedSteps;
    };
    // The counts rest on a fixed step of 0.02 s. A 2 s stall would be 100 steps; 16 shows that the
    // frame was cut to somewhere from 0.32 to 0.34 s, below the limit of 20 steps. In the last
    // case each 0.2 s frame is worth ten steps but may run five, so two frames give ten.
    const Case cases[] = {
        {"one step per frame", 0.02f, 10, 1.0f, 20, 10},
        {"sixty frames a second for one second", 1.0f / 60.0f, 60, 1.0f, 20, 50},
        {"long frames take several steps", 0.05f, 4, 1.0f, 20, 10},
        {"short frames carry the remainder", 0.01f, 7, 1.0f, 20, 3},
        {"paused time takes no step", 0.02f, 10, 0.0f, 20, 0},
        {"double speed takes two steps a frame", 0.02f, 10, 2.0f, 20, 20},
        {"a stall is clamped to the longest frame", 2.0f, 1, 1.0f, 20, 16},
        {"the guard drops what it cannot run", 0.2f, 2, 1.0f, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one test, so each needs its own reset to remove the previous counter and
        // start frameCount at zero.
        Engine::Reset();
        Time::timeScale = c.timeScale;
        Engine::maxFixedStepsPerFrame = c.maxSteps;
        auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();

        Engine::Run(c.frames, c.frameSeconds);

        EXPECT_EQ(counter->fixedSteps, c.expectedFixedSteps);
        EXPECT_EQ(counter->updates, c.frames);
        EXPECT_EQ(Time::frameCount, c.frames);
    }
    // The last case leaves 5 here, and later tests in the same process should again get 20.
    Engine::maxFixedStepsPerFrame = 20;
}

TEST_F(EngineLoop, ClocksFollowTheStepsAndTheScale) {
    Time::timeScale = 0.5f;
    // Ten frames of 0.1 s are 1 s unscaled and 0.5 s at half speed. Each frame adds 0.05 s, or two
    // and a half fixed steps, so fixedTime reaches 0.5 only if the halves are carried over.
    // realtimeSinceStartup follows the seconds passed in, not the computer's clock.
    Engine::Run(10, 0.1f);

    EXPECT_NEAR(Time::time, 0.5f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime, 1.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup, 1.0f, 1e-5f);
    EXPECT_NEAR(Time::deltaTime, 0.05f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime, 0.1f, 1e-6f);
    EXPECT_NEAR(Time::fixedTime, 0.5f, 1e-5f);
}

TEST_F(EngineLoop, OneFrameRunsItsPhasesInOrder) {
    const EnginePhase phases[] = {EnginePhase::FrameStart, EnginePhase::FixedStep,  EnginePhase::Input,
                                  EnginePhase::Update,     EnginePhase::LateUpdate, EnginePhase::Render,
                                  EnginePhase::EndOfFrame, EnginePhase::FrameEnd};
    // Matched to phases by index, so both lists must keep the same order.
    const char* names[] = {"FrameStart", "FixedStep", "Input",      "Update",
                           "LateUpdate", "Render",    "EndOfFrame", "FrameEnd"};
    // The hooks are removed when this vector goes out of scope, so it has to live through both
    // steps.
    std::vector<ScopedHook> hooks;
    for (int i = 0; i < 8; ++i) {
        hooks.emplace_back(phases[i],
                           [this, name = std::string(names[i])] { trace.push_back("hook:" + name); });
    }
    // Added last, yet its order of -1 puts it ahead of the FixedStep hook added above with the
    // default order.
    hooks.emplace_back(
        EnginePhase::FixedStep, [this] { trace.push_back("hook:FixedStep-early"); }, -1);
    GameObject::Create("Driver")->AddComponent<PhaseRoutines>(trace, "Driver");
    trace.clear();

    Engine::Step(0.02f);
    const Trace firstFrame = trace;
    trace.clear();
    Engine::Step(0.02f);

    // Within a phase the behaviours come first and the hooks after them. Start precedes the first
    // fixed step. The second frame has neither Start nor the two finished routines, and NextFrame
    // resumes there.
    EXPECT_EQ(firstFrame,
              (Trace{"hook:FrameStart", "Driver:Start", "Driver:FixedUpdate", "hook:FixedStep-early",
                     "hook:FixedStep", "routine:FixedUpdate", "hook:Input", "Driver:Update", "hook:Update",
                     "Driver:LateUpdate", "hook:LateUpdate", "hook:Render", "routine:EndOfFrame",
                     "hook:EndOfFrame", "hook:FrameEnd"}));
    EXPECT_EQ(trace,
              (Trace{"hook:FrameStart", "Driver:FixedUpdate", "hook:FixedStep-early", "hook:FixedStep",
                     "hook:Input", "Driver:Update", "hook:Update", "routine:NextFrame", "Driver:LateUpdate",
                     "hook:LateUpdate", "hook:Render", "hook:EndOfFrame", "hook:FrameEnd"}));
}

TEST_F(EngineLoop, StartRunsOnceBeforeTheFirstUpdateOfALiveBehaviour) {
    GameObject* early = coretest::MakeProbeObject(trace, "Early");
    GameObject* late = coretest::MakeProbeObject(trace, "Late");
    late->GetComponent<Probe>()->SetEnabled(false);
    // Three frames add up to 0.06 s, so a step of one second keeps FixedUpdate out of the trace.
    Time::fixedDeltaTime = 1.0f;
    trace.clear();

    Engine::Step(0.02f);
    // OnEnable is called at once, but Start waits for the next frame, where it runs ahead of the
    // whole Update pass. Early is not started a second time.
    late->GetComponent<Probe>()->SetEnabled(true);
    Engine::Step(0.02f);
    early->SetActive(false);
    Engine::Step(0.02f);

    EXPECT_EQ(trace, (Trace{"Early:Start", "Early:Update", "Early:LateUpdate", "Late:OnEnable", "Late:Start",
                            "Early:Update", "Late:Update", "Early:LateUpdate", "Late:LateUpdate",
                            "Early:OnDisable", "Late:Update", "Late:LateUpdate"}));
}

TEST_F(EngineLoop, EachPassCallsTheBehavioursThatHaveItInCreationOrder) {
    GameObject::Create("A")->AddComponent<UpdateOnly>(trace, "A");
    GameObject::Create("B")->AddComponent<LateOnly>(trace, "B");
    GameObject::Create("C")->AddComponent<InheritsUpdate>(trace, "C");
    GameObject::Create("D")->AddComponent<Writer>(trace, "D");
    coretest::MakeProbeObject(trace, "E");
    // Added while disabled: it waits for its Start until it is enabled, then joins each pass.
    auto* late = GameObject::Create("F")->AddComponent<UpdateOnly>(trace, "F");
    late->SetEnabled(false);
    Time::fixedDeltaTime = 0.02f;
    trace.clear();

    Engine::Step(0.02f);
    EXPECT_EQ(trace, (Trace{"A:Start", "B:Start", "C:Start", "D:Start", "E:Start", "E:FixedUpdate",
                            "A:Update", "C:Update", "E:Update", "B:LateUpdate", "E:LateUpdate"}));

    trace.clear();
    late->SetEnabled(true);
    // Destruction waits for the end of the next frame, so C updates once more and is missing only
    // from the second step.
    Object::Destroy(GameObject::Find("C"));
    Engine::Step(0.02f);
    Engine::Step(0.02f);
    // F was created last and so comes last in the Update pass, although it was enabled later than
    // the others.
    EXPECT_EQ(trace, (Trace{"F:Start", "E:FixedUpdate", "A:Update", "C:Update", "E:Update", "F:Update",
                            "B:LateUpdate", "E:LateUpdate", "E:FixedUpdate", "A:Update", "E:Update",
                            "F:Update", "B:LateUpdate", "E:LateUpdate"}));
}

TEST_F(EngineLoop, AnExceptionIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    int throwerUpdates = 0;
    // Created before After, so the exception is thrown ahead of After's turn in the same pass.
    GameObject::Create("Gearbox")->AddComponent<Thrower>(throwerUpdates);
    coretest::MakeProbeObject(trace, "After");
    const ScopedHook failingHook(EnginePhase::LateUpdate, [] { throw std::logic_error("hook failed"); });
    trace.clear();

    Engine::Run(2, 0.02f);

    // A behaviour that throws stays in the pass and is called again in the second frame.
    EXPECT_EQ(throwerUpdates, 2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "After:Update"), 2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "After:LateUpdate"), 2);
    EXPECT_TRUE(log.Contains("gearbox jammed", LogLevel::Error));
    // The message names the method, the type and the object, which is what someone needs to find
    // the culprit.
    EXPECT_TRUE(log.Contains("Update of Thrower on 'Gearbox'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("hook failed", LogLevel::Error));
    EXPECT_FALSE(Engine::IsStepping());
}

TEST_F(EngineLoop, StepInsideAFrameIsRefused) {
    LogCapture log;
    int framesSeen = 0;
    const ScopedHook nested(EnginePhase::Update, [&] {
        // A nested frame would run this hook again and raise the count to 2, so 1 shows that the
        // inner call ran nothing.
        ++framesSeen;
        Engine::Step(0.02f);
    });

    Engine::Step(0.02f);

    EXPECT_EQ(framesSeen, 1);
    EXPECT_EQ(Time::frameCount, 1);
    EXPECT_TRUE(log.Contains("while a frame was running", LogLevel::Error));
}

TEST_F(EngineLoop, RemovedHooksStopRunning) {
    int calls = 0;
    const HookId id = Engine::AddHook(EnginePhase::Update, [&] { ++calls; });
    Engine::Step(0.02f);
    EXPECT_TRUE(Engine::RemoveHook(id));
    EXPECT_FALSE(Engine::RemoveHook(id));
    Engine::Step(0.02f);
    {
        const ScopedHook scoped(EnginePhase::Update, [&] { ++calls; });
        Engine::Step(0.02f);
    }
    Engine::Step(0.02f);
    // One call comes from the first step and one from the step inside the scope. The steps after
    // each removal add nothing.
    EXPECT_EQ(calls, 2);
}

namespace {

// Spawns, waits, destroys and loads scenes on a schedule, writing everything into the trace.
class Scenario : public Probe {
public:
    using Probe::Probe;
    void Start() override {
        Probe::Start();
        StartCoroutine(Spawner());
        RoutineRunner::Start(Ticker(*trace));
    }
    // Each wave is due for destruction 0.03 s after it appears, before the next one spawns at
    // least 0.05 s later. The additive load leaves the scene with this behaviour in place, so the
    // routine can go on after it.
    Routine Spawner() {
        for (int wave = 0; wave < 3; ++wave) {
            co_await WaitForSeconds{0.05f};
            GameObject* spawned = coretest::MakeProbeObject(*trace, "Wave" + std::to_string(wave));
            Object::Destroy(spawned, 0.03f);
            Write("spawned at frame " + std::to_string(Time::frameCount));
        }
        auto load = SceneManager::LoadSceneAsync("Track", LoadSceneMode::Additive);
        co_await load;
        Write("track loaded at frame " + std::to_string(Time::frameCount));
    }
    // Has no end of its own and runs on real time, beside the spawner's scaled time. It writes
    // through a reference, so it must be stopped before the trace goes away.
    static Routine Ticker(Trace& into) {
        while (true) {
            co_await WaitForSecondsRealtime{0.04f};
            into.push_back("tick at frame " + std::to_string(Time::frameCount));
        }
    }
};

Trace RunScenario() {
    Engine::Reset();
    Trace trace;
    SceneManager::RegisterScene("Track", [&trace] { coretest::MakeProbeObject(trace, "Checkpoint"); });
    SceneManager::sceneLoaded.Subscribe(
        &trace, [&trace](Scene scene, LoadSceneMode) { trace.push_back("sceneLoaded " + scene.name()); });
    coretest::MakeProbeObject(trace, "Director");
    GameObject::Create("Host")->AddComponent<Scenario>(trace, "Scenario");
    Engine::Run(30, 0.015f);
    // Reset while trace is still alive, because the probes and the ticker write into this local.
    // It also puts the final OnDisable and OnDestroy lines into the result.
    Engine::Reset();
    return trace;
}

} // namespace

TEST_F(EngineLoop, TheSameRunGivesTheSameTrace) {
    const Trace first = RunScenario();
    const Trace second = RunScenario();

    EXPECT_EQ(first, second);
    // Two empty traces would be equal too, so these checks make sure that the load and the last
    // wave's destruction really happened.
    EXPECT_NE(std::find(first.begin(), first.end(), "sceneLoaded Track"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "Wave2:OnDestroy"), first.end());
}
