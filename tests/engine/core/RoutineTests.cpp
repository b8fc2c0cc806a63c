/*
 * Exercises coroutines run by a MonoBehaviour host: when each wait resumes, how nested routines
 * pass control and exceptions, and what ends a routine early. Host's routines append labels
 * stamped with the frame count to the fixture's trace, so one expected trace pins both order and
 * frame. StartCoroutine runs a body up to its first wait at once, in frame 0, and the Engine::Step
 * and Engine::Run calls then drive the rest. FrameSentinel counts live routine locals into
 * liveFrames, which shows whether a stopped routine was really destroyed.
 */
#include "CoreTestSupport.h"

#include "engine/core/RoutineRunner.h"
#include "engine/log/LogCapture.h"

#include <memory>
#include <stdexcept>

using namespace engine;
using coretest::CoreTest;
using coretest::Trace;

namespace {

// Counts live instances, so a test can see that a routine's frame was freed with its locals.
struct FrameSentinel {
    explicit FrameSentinel(int& liveCount) : live(&liveCount) { ++*live; }
    // A copy would not raise the count, yet its destructor would lower it, so copying is ruled out
    // to keep the two in balance.
    FrameSentinel(const FrameSentinel&) = delete;
    ~FrameSentinel() { --*live; }
    int* live;
};

class Host : public MonoBehaviour {
public:
    Host() = default;
    explicit Host(Trace& into) : trace(&into) {}

    // The label is taken by value because a coroutine keeps its parameters in its frame; a
    // reference to the caller's temporary string would dangle once the first wait suspends.
    Routine WaitThen(NextFrame wait, std::string label) {
        co_await wait;
        Mark(label);
    }
    Routine WaitScaledThen(float seconds, std::string label) {
        co_await WaitForSeconds{seconds};
        Mark(label);
    }
    Routine WaitRealtimeThen(float seconds, std::string label) {
        co_await WaitForSecondsRealtime{seconds};
        Mark(label);
    }
    // The loop has no exit, so the sentinel dies only when the suspended frame is destroyed from
    // outside. liveCount is a reference used across waits, so the counter must outlive the
    // routine.
    Routine Guarded(int& liveCount, std::string label) {
        const FrameSentinel sentinel(liveCount);
        while (true) {
            co_await NextFrame{};
            Mark(label);
        }
    }
    Routine Child(std::string label, bool fail) {
        Mark(label + " begins");
        co_await NextFrame{};
        // The throw comes after a wait, so the exception leaves while the child is being resumed
        // by a later frame, not while it is being started.
        if (fail) {
            throw std::runtime_error(label + " failed");
        }
        Mark(label + " ends");
    }
    // Labels longer than a short-string buffer, so a string destroyed twice would show under ASan.
    Routine Parent() {
        Mark("parent begins");
        co_await Child("the first qualifying lap", false);
        Mark("parent after first");
        try {
            // The child's exception surfaces at the co_await that started it, so an ordinary try
            // block catches it and the parent carries on in the same frame.
            co_await Child("the second qualifying lap", true);
        } catch (const std::runtime_error& error) {
            Mark(std::string("parent caught: ") + error.what());
        }
        // With no handler around this await, the exception leaves Parent itself, which ends the
        // whole routine and is logged as an error.
        co_await Child("the third qualifying lap", true);
        Mark("parent never gets here");
    }
    Routine StopsItself() {
        Mark("stopping");
        // The frame is still executing when its own host stops it, so the body runs on to the next
        // wait and must not be resumed after that.
        StopAllCoroutines();
        co_await NextFrame{};
        Mark("still running after stop");
    }

    void Mark(const std::string& label) {
        // Hosts made by the default constructor have no trace; their marks are dropped.
        if (trace != nullptr) {
            trace->push_back(label + " @" + std::to_string(Time::frameCount));
        }
    }

    Trace* trace = nullptr;
};

// Waits while its flag holds, through the keepWaiting protocol.
struct HoldWhile {
    // Shared with the test, which flips the flag while the routine is suspended.
    std::shared_ptr<bool> flag;
    bool keepWaiting() const { return *flag; }
};

Routine MarkAfter(Trace& trace, NextFrame wait, std::string label) {
    co_await wait;
    trace.push_back(label + " @" + std::to_string(Time::frameCount));
}

// The gate and the operation are shared pointers taken by value, so the frame keeps both alive
// through its waits whatever the caller lets go.
Routine WaitForConditions(Trace& trace, std::shared_ptr<bool> gate, std::shared_ptr<AsyncOperation> operation,
                          RoutineHandle other) {
    const auto opened = [gate] { return *gate; };
    co_await WaitUntil{opened};
    trace.push_back("gate opened @" + std::to_string(Time::frameCount));
    co_await operation;
    trace.push_back("operation done @" + std::to_string(Time::frameCount));
    co_await other;
    trace.push_back("other routine ended @" + std::to_string(Time::frameCount));
    // The gate is still true here, so this wait ends on the opposite change to the first one: when
    // the flag goes back to false.
    const HoldWhile hold{gate};
    co_await hold;
    trace.push_back("hold released @" + std::to_string(Time::frameCount));
}

} // namespace

using Routines = CoreTest;

TEST_F(Routines, WaitsResumeOnTheFrameTheyName) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>(trace);
    host->StartCoroutine(host->WaitThen(NextFrame{}, "next frame"));
    host->StartCoroutine(host->WaitThen(NextFrame{3}, "three frames"));
    host->StartCoroutine(host->WaitScaledThen(0.1f, "0.1 s"));
    host->StartCoroutine(host->WaitScaledThen(0.0f, "zero seconds"));

    Engine::Run(6, 0.02f);

    // Steps of 0.02 s reach 0.1 s in frame 5. A wait of zero seconds still gives up the current
    // frame and resumes in frame 1, behind the routine that was started earlier.
    EXPECT_EQ(trace, (Trace{"next frame @1", "zero seconds @1", "three frames @3", "0.1 s @5"}));
}

TEST_F(Routines, ScaledWaitsHoldWhileTimeIsStoppedButRealtimeWaitsDoNot) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>(trace);
    Time::timeScale = 0.0f;
    host->StartCoroutine(host->WaitScaledThen(1.0f, "scaled"));
    host->StartCoroutine(host->WaitRealtimeThen(1.0f, "realtime"));

    Engine::Run(200, 0.02f);

    // Fifty unscaled steps of 0.02 s make 1 s. The scaled clock stands still at time scale 0, so
    // the other wait is still pending after 200 frames.
    EXPECT_EQ(trace, (Trace{"realtime @50"}));
}

TEST_F(Routines, NestedRoutinesRunInlineAndPassTheirExceptionsUp) {
    LogCapture log;
    auto* host = GameObject::Create("Host")->AddComponent<Host>(trace);
    const RoutineHandle handle = host->StartCoroutine(host->Parent());

    Engine::Run(5, 0.02f);

    // Starting a child and returning from it cost no frame of their own: in frame 1 the first
    // child ends, the parent marks and the second child begins. The NextFrame inside each child is
    // what moves the count on.
    EXPECT_EQ(
        trace,
        (Trace{"parent begins @0", "the first qualifying lap begins @0", "the first qualifying lap ends @1",
               "parent after first @1", "the second qualifying lap begins @1",
               "parent caught: the second qualifying lap failed @2", "the third qualifying lap begins @2"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains("the third qualifying lap failed", LogLevel::Error));
}

TEST_F(Routines, RoutinesStopWithTheirHostAndFreeTheirFrames) {
    struct Case {
        const char* label;
        void (*stop)(Host&);
        Trace expected;
    };
    // Each stop runs between frames 1 and 2. Destroy acts at the end of the coming frame, so that
    // case still ticks in frame 2, while the others must be silent by then.
    const Case cases[] = {
        {"host disabled", [](Host& host) { host.SetEnabled(false); }, {"tick @1"}},
        {"object deactivated", [](Host& host) { host.gameObject()->SetActive(false); }, {"tick @1"}},
        {"parent deactivated",
         [](Host& host) { host.transform()->parent()->gameObject()->SetActive(false); },
         {"tick @1"}},
        {"host destroyed at the end of the frame",
         [](Host& host) { Object::Destroy(&host); },
         {"tick @1", "tick @2"}},
        {"object destroyed at once",
         [](Host& host) { Object::DestroyImmediate(host.gameObject()); },
         {"tick @1"}},
        {"all stopped", [](Host& host) { host.StopAllCoroutines(); }, {"tick @1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::Reset();
        trace.clear();
        liveFrames = 0;
        GameObject* parent = GameObject::Create("Parent");
        auto* host = GameObject::Create("Host", parent->transform())->AddComponent<Host>(trace);
        const RoutineHandle handle = host->StartCoroutine(host->Guarded(liveFrames, "tick"));
        Engine::Step(0.02f);
        EXPECT_EQ(liveFrames, 1);

        c.stop(*host);
        Engine::Run(3, 0.02f);

        EXPECT_EQ(trace, c.expected);
        // Some cases have destroyed the host by now, so the handle has to answer without reaching
        // into it.
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(liveFrames, 0);
    }
}

TEST_F(Routines, StopCoroutineEndsOnlyThatRoutine) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>(trace);
    const RoutineHandle stopped = host->StartCoroutine(host->Guarded(liveFrames, "stopped"));
    const RoutineHandle kept = host->StartCoroutine(host->Guarded(liveFrames, "kept"));

    // Both routines are suspended at their first wait with two live sentinels; stopping one must
    // bring the count to one and leave the other ticking.
    host->StopCoroutine(stopped);
    Engine::Step(0.02f);

    EXPECT_EQ(trace, (Trace{"kept @1"}));
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_TRUE(kept.IsRunning());
    EXPECT_EQ(liveFrames, 1);
}

TEST_F(Routines, ARoutineMayStopItsOwnHostsRoutines) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>(trace);
    // The stop happens while StartCoroutine is still running the first part of the body, before
    // this handle has been returned.
    const RoutineHandle handle = host->StartCoroutine(host->StopsItself());

    Engine::Run(2, 0.02f);

    EXPECT_EQ(trace, (Trace{"stopping @0"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, AnInactiveHostRefusesToStartARoutine) {
    LogCapture log;
    GameObject* object = GameObject::Create("Host");
    auto* host = object->AddComponent<Host>();
    object->SetActive(false);

    const RoutineHandle handle = host->StartCoroutine(host->Guarded(liveFrames, "never"));

    EXPECT_FALSE(handle);
    EXPECT_EQ(liveFrames, 0);
    EXPECT_TRUE(log.Contains("cannot start", LogLevel::Error));
}

TEST_F(Routines, ConditionsOperationsAndOtherRoutinesCanBeAwaited) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>(trace);
    auto gate = std::make_shared<bool>(false);
    auto operation = std::make_shared<AsyncOperation>();
    const RoutineHandle other = host->StartCoroutine(host->Guarded(liveFrames, "other"));
    host->StartCoroutine(WaitForConditions(trace, gate, operation, other));
    trace.clear();

    Engine::Step(0.02f);
    *gate = true;
    Engine::Step(0.02f);
    operation->Complete();
    Engine::Step(0.02f);
    // Being stopped counts as ending for a routine that awaits this one, so the waiter resumes in
    // frame 4.
    host->StopCoroutine(other);
    Engine::Step(0.02f);
    // Frame 5 passes with the gate still true, which shows that the hold really waits; it lets go
    // in frame 6.
    Engine::Step(0.02f);
    *gate = false;
    Engine::Step(0.02f);

    const Trace expected{"other @1",        "other @2",          "gate opened @2",
                         "other @3",        "operation done @3", "other routine ended @4",
                         "hold released @6"};
    EXPECT_EQ(trace, expected);
}

TEST_F(Routines, TheSharedRunnerOutlivesTheStarterAndSceneLoads) {
    SceneManager::RegisterScene("Menu", [] {});
    SceneManager::LoadScene("Menu");
    GameObject* starter = GameObject::Create("Starter");
    // The runner's object lives in the persistent scene, so the single load below leaves it alone.
    // Loads made between frames do not advance the frame count, and the mark still lands in frame
    // 2.
    RoutineRunner::Start(MarkAfter(trace, NextFrame{2}, "saved"));

    Object::DestroyImmediate(starter);
    SceneManager::LoadScene("Menu");
    Engine::Run(2, 0.02f);

    EXPECT_EQ(trace, (Trace{"saved @2"}));
    EXPECT_EQ(RoutineRunner::Instance().gameObject()->scene(), SceneManager::PersistentScene());
}
