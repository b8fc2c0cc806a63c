/*
 * Checks single tweens by stepping a static timeline in frames of known length and comparing the
 * values their setters wrote. A plain tween gets a getter for its start, a setter for its output,
 * an end and a duration; chained calls then change its easing, delay, loops, clock or callbacks.
 * No test waits on a real clock, so the expected numbers can be worked out by hand. Many lambdas
 * capture test locals by reference, which is why the timeline is cleared before the next test
 * runs.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Fresh timeline per test; Step() plays frames of equal length on both clocks.
class TweenTest : public testing::Test {
protected:
    void SetUp() override { TweenManager::Clear(); }
    void TearDown() override { TweenManager::Clear(); }

    static void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            TweenManager::Update(seconds, seconds);
    }

    // The end is absolute, and the start is whatever value holds when the tween begins, not when
    // it is made.
    TweenHandle TweenValue(float end, float duration, Ease ease = Ease::Linear) {
        return TweenManager::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(ease);
    }

    float value = 0.0f;
};

} // namespace

TEST_F(TweenTest, ValueFollowsTimeAndCompletesOnce) {
    int completions = 0;
    TweenHandle tween = TweenValue(10, 1).OnComplete([&] { ++completions; });
    Step(0.25f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    Step(0.25f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    Step(5.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    Step(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndShapeTheMiddle) {
    // The loop relies on Linear being the first and InOutBounce the last enumerator with no gaps;
    // an ease added after InOutBounce would not be covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << "ease " << e;
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << "ease " << e;
    }
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InQuad squares the time, 0.5 * 0.5 = 0.25, and OutQuad mirrors it, 1 - 0.25 = 0.75. InBack
    // dips below 0 on its way, and the last row asks for a time past the end, which is held at 1.
    const Case cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::Linear, 2.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f) << "ease " << static_cast<int>(c.ease);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f);
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsReadAfterIt) {
    bool started = false;
    TweenValue(10, 1).SetDelay(0.5f).OnStart([&] { started = true; });
    Step(0.25f);
    value = 4.0f; // something else moved the value while the tween waited
    // The two quarters use up the 0.5 s delay exactly: the tween has started but not moved, and
    // takes 4 as its start. Halfway from 4 to 10 is then 7.
    Step(0.25f);
    EXPECT_TRUE(started);
    EXPECT_EQ(value, 4.0f);
    Step(0.5f);
    EXPECT_NEAR(value, 7.0f, 1e-4f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float at, expected;
    };
    // Incremental adds the 10 of each finished loop, so 2.5 s reads 20 + 5 = 25. Yoyo runs odd
    // loops backwards, counting from 0: 10.25 s is in loop 10, forwards, at 2.5, and 11.25 s in
    // loop 11, backwards, at 10 - 2.5 = 7.5.
    const Case cases[] = {
        {LoopType::Restart, 2, 1.5f, 5.0f},      {LoopType::Restart, 2, 9.0f, 10.0f},
        {LoopType::Yoyo, 2, 1.25f, 7.5f},        {LoopType::Yoyo, 2, 9.0f, 0.0f},
        {LoopType::Yoyo, -1, 10.25f, 2.5f},      {LoopType::Yoyo, -1, 11.25f, 7.5f},
        {LoopType::Incremental, 3, 2.5f, 25.0f}, {LoopType::Incremental, 3, 9.0f, 30.0f},
    };
    for (const Case& c : cases) {
        // The endless rows never finish by themselves and would keep writing value during the next
        // row.
        TweenManager::Clear();
        value = 0.0f;
        TweenValue(10, 1).SetLoops(c.loops, c.type);
        // Small frames, so loop boundaries are crossed inside frames.
        const int frames = static_cast<int>(c.at / 0.05f + 0.5f);
        // Adding 0.5 before the cast rounds to the nearest frame, so 1.25 / 0.05 gives 25 frames
        // even if the division comes out slightly under.
        Step(0.05f, frames);
        EXPECT_NEAR(value, c.expected, 1e-3f) << "type " << static_cast<int>(c.type) << " at " << c.at;
    }
}

TEST_F(TweenTest, StepCallbacksFireOncePerLoopEvenInOneLongFrame) {
    int steps = 0;
    int completions = 0;
    TweenValue(10, 1).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completions;
    });
    Step(10.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completions, 1);
    // An odd number of yoyo loops, here out, back and out, ends at 10 and not at the start.
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    value = 5.0f;
    TweenValue(3, 1).SetRelative();
    Step(1.0f);
    EXPECT_EQ(value, 8.0f);

    TweenManager::Clear();
    value = 10.0f;
    // From() swaps the roles: the given 0 becomes the start and the current 10 the end.
    TweenValue(0, 1).From();
    EXPECT_EQ(value, 0.0f) << "a from tween shows its start at once";
    Step(0.5f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    Step(0.5f);
    EXPECT_EQ(value, 10.0f);

    Vector3 position(100, 0, 0);
    TweenManager::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(30, 0, 0), 1.0f)
        .SetEase(Ease::Linear)
        .From(true);
    // From(true) takes the given vector relative to the current one: 100 + 30 = 130, then back to
    // 100.
    EXPECT_EQ(position, Vector3(130, 0, 0));
    Step(1.0f);
    EXPECT_EQ(position, Vector3(100, 0, 0));
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.0f, unscaled = 0.0f;
    TweenManager::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    TweenManager::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    TweenManager::Update(0.0f, 0.5f); // time scale 0: the world is paused
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

TEST_F(TweenTest, ColorAndVectorTargets) {
    Color colour = Color::black();
    TweenManager::To([&] { return colour; }, [&](Color c) { colour = c; }, Color::white().WithAlpha(0.0f),
                     1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    // Alpha blends like the other channels, from 1 to 0, so halfway each of the four reads 0.5.
    EXPECT_EQ(colour, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAsked) {
    int completions = 0, kills = 0;
    TweenHandle tween = TweenValue(10, 1).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    Step(0.5f);
    tween.Kill();
    Step(1.0f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween.IsActive());
    tween.Kill();
    tween.Complete();
    tween.SetEase(Ease::InQuad).Restart(); // every call on a dead handle is a no-op
    EXPECT_EQ(kills, 1);

    TweenHandle other = TweenValue(20, 1).OnComplete([&] { ++completions; });
    // The second tween starts from the 5 the first one left; Kill(true) jumps it to 20 and runs
    // OnComplete as well.
    other.Kill(true);
    EXPECT_EQ(value, 20.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByIdTargetAndAll) {
    float a = 0, b = 0, c = 0;
    int owner = 0;
    TweenManager::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetId("camera");
    TweenManager::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetTarget(&owner);
    TweenManager::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f);
    EXPECT_TRUE(TweenManager::IsTweening(&owner));
    EXPECT_EQ(TweenManager::Kill("camera"), 1);
    EXPECT_EQ(TweenManager::KillTweensOf(&owner), 1);
    EXPECT_FALSE(TweenManager::IsTweening(&owner));
    // With their tweens killed before a first frame, a and b keep 0, while c, which has neither id
    // nor target, plays on.
    Step(0.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_GT(c, 0.0f);
    EXPECT_EQ(TweenManager::KillAll(), 1);
    Step(0.5f);
    EXPECT_LT(c, 1.0f);
}

TEST_F(TweenTest, TweenStartedAfterKillAllInACallbackSurvives) {
    float kick = 0;
    TweenValue(10, 1).OnUpdate([&] {
        if (TweenManager::IsTweening("kick"))
            return;
        // KillAll runs from inside the update of the very tween it kills, and the new tween is
        // added during the same update. The kill must cover just the tweens that existed when it
        // was called, or kick would never reach 1.
        TweenManager::KillAll();
        TweenManager::To([&] { return kick; }, [&](float v) { kick = v; }, 1.0f, 0.5f).SetId("kick");
    });
    Step(0.1f);
    const float frozen = value;
    Step(0.5f);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(kick, 1.0f);
}

TEST_F(TweenTest, CompleteJumpsToEndIncludingEndlessLoops) {
    int completions = 0;
    TweenHandle tween = TweenValue(10, 1).SetDelay(3).OnComplete([&] { ++completions; });
    // Still within its 3 s delay, the tween is taken straight to the end.
    tween.Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);

    value = 0;
    TweenHandle endless = TweenValue(4, 1).SetLoops(-1, LoopType::Restart);
    Step(0.5f);
    // An endless tween has no last loop, so completing it lands on the end of a loop, 4.
    endless.Complete();
    EXPECT_EQ(value, 4.0f);
    Step(0.5f);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, DeadTargetStopsTheTweenSilently) {
    bool alive = true;
    int calls = 0, completions = 0;
    TweenManager::To([&] { return value; },
                     [&](float v) {
                         value = v;
                         ++calls;
                     },
                     10.0f, 1.0f)
        .SetTarget(&value, [&] { return alive; })
        .OnComplete([&] { ++completions; });
    Step(0.5f);
    const int callsWhileAlive = calls;
    // From here the check given to SetTarget fails, so the tween is dropped without a last set and
    // without OnComplete.
    alive = false;
    Step(1.0f);
    EXPECT_EQ(calls, callsWhileAlive);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(TweenManager::IsTweening(&value));
}

TEST_F(TweenTest, RewindAndRestartKeepAnUnkilledTween) {
    // Without auto kill a finished tween stays active, and its handle can still rewind and replay
    // it.
    TweenHandle tween = TweenValue(10, 1).SetAutoKill(false);
    Step(2.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    tween.Rewind();
    EXPECT_EQ(value, 0.0f);
    Step(0.5f);
    EXPECT_EQ(value, 0.0f) << "rewind pauses";
    tween.Restart();
    Step(0.5f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTimelineGoesOn) {
    LogCapture log;
    TweenValue(10, 1).OnUpdate([] { throw std::runtime_error("boom"); });
    // Both frames throw, yet the value is written and the second frame still reaches the end.
    Step(0.5f);
    Step(0.5f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

TEST_F(TweenTest, PunchSwingsOutAndReturns) {
    Vector3 scale = Vector3::one();
    float peak = 0.0f;
    TweenManager::Punch([&] { return scale; }, [&](Vector3 v) { scale = v; }, Vector3(0.5f, 0.5f, 0.5f), 1.0f,
                        1, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { peak = std::max(peak, scale.x); });
    // Small frames sample the swing closely enough to catch its peak, 1 + 0.5; a single 1 s frame
    // would jump over it.
    for (int i = 0; i < 100; ++i)
        Step(0.01f);
    EXPECT_NEAR(peak, 1.5f, 0.01f);
    EXPECT_EQ(scale, Vector3::one());
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndEndsWhereItStarted) {
    Vector3 position(5, 5, 5);
    bool inside = true;
    TweenHandle shake = TweenManager::Shake([&] { return position; }, [&](Vector3 v) { position = v; }, 1.25f,
                                            Vector3(5, 5, 5), 25, 90, true)
                            .OnUpdate([&] {
                                const Vector3 offset = position - Vector3(5, 5, 5);
                                inside = inside && offset.x >= -5.0f && offset.x <= 5.0f &&
                                         offset.y <= 5.0f && offset.z <= 5.0f;
                            });
    // Played from its end back to the start, as the pack opening does.
    shake.Goto(shake.Duration());
    shake.PlayBackwards();
    // 1.25 s takes 75 frames at 60 per second; the five more make sure the start is reached.
    // Arriving there backwards does not end the tween, so it is still active.
    for (int i = 0; i < 80; ++i)
        Step(1.0f / 60.0f);
    EXPECT_TRUE(inside);
    EXPECT_EQ(position, Vector3(5, 5, 5));
    EXPECT_TRUE(shake.IsActive());
}

TEST_F(TweenTest, DelayedCallFiresOnceAfterItsTime) {
    int calls = 0;
    TweenManager::DelayedCall(1.0f, [&] { ++calls; });
    Step(0.9f);
    EXPECT_EQ(calls, 0);
    Step(0.2f);
    Step(5.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AnEngineObjectAsTargetStopsItsTweenOnceDestroyed) {
    Engine::Reset();
    GameObject* star = GameObject::Create("Star");
    Transform* pose = star->transform();
    int sets = 0;
    TweenHandle grow = TweenManager::To<Vector3>([pose] { return pose->localScale(); },
                                                 [pose, &sets](Vector3 scale) {
                                                     ++sets;
                                                     pose->SetLocalScale(scale);
                                                 },
                                                 Vector3{2.0f, 2.0f, 2.0f}, 1.0f)
                           .SetTarget(pose);
    Step(0.25f);
    EXPECT_EQ(sets, 1);
    // The scene goes while the tween still plays: the setter must never reach the freed transform.
    Object::Destroy(star);
    Engine::Step(0.02f);
    // Read after the engine frame that follows the destroy call, so a set made during that frame
    // would not count against the test.
    const int setsWhileAlive = sets;
    Step(0.25f, 4);
    EXPECT_EQ(sets, setsWhileAlive);
    EXPECT_FALSE(grow.IsActive());
    Engine::Reset();
}
