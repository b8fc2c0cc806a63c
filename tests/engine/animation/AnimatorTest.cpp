/*
 * Drives an animator by hand through Advance and checks which clip events run and in which order,
 * then checks how slow motion and pause combine into the global time scale. The fixture's event
 * handlers add their names to one shared log, so a single comparison covers order, count and
 * absence. The animator tests never step the engine, while the time scale test has to, because its
 * tween runs on engine frames.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/TimeScaleController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/LogCapture.h"
#include "engine/modules/EngineModules.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// An animator with a held one-second "Finish" clip (events at 0, 0.5 and 1) and a looping
// half-second "Idle" clip (an event at 0.25), and a log of what ran.
class AnimatorTest : public testing::Test {
protected:
    void SetUp() override {
        EngineModules::Install();
        Engine::Reset();
        animator = GameObject::Create("Animated")->AddComponent<Animator>();
        // The "Finish" events are listed out of time order on purpose of the check: they must run
        // by their time, not by their place in the list.
        animator->states = {
            {"Finish", 1.0f, false, {{1.0f, "end", {}}, {0.0f, "start", {}}, {0.5f, "half", {}}}},
            {"Idle", 0.5f, true, {{0.25f, "tick", {}}}},
        };
        for (const char* name : {"start", "half", "end", "tick"}) {
            animator->BindEvent(name, [this, name] { ran.push_back(name); });
        }
    }
    void TearDown() override { Engine::Reset(); }

    Animator* animator = nullptr;
    std::vector<std::string> ran;
};

TEST_F(AnimatorTest, AHeldClipRunsEachEventOnceInTimeOrder) {
    animator->Play("Finish");
    // Eight steps of 0.2 make 1.6 s, well past the one-second end. A held clip's time runs on
    // beyond 1 without repeating its events, and the event at 0 counts as reached too.
    for (int i = 0; i < 8; ++i) {
        animator->Advance(0.2f);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"start", "half", "end"}));
    EXPECT_GT(animator->NormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, ALoopingClipRunsItsEventOncePerPassEvenInALongFrame) {
    animator->Play("Idle");
    // At 0.3 s the event at 0.25 has run once. The long step goes on to 1.3 s and passes 0.75 and
    // 1.25, which makes three, and 1.3 s lies 0.3 s into the third pass.
    animator->Advance(0.3f);
    animator->Advance(1.0f);
    EXPECT_EQ(ran, (std::vector<std::string>(3, "tick")));
    EXPECT_NEAR(animator->StateTime(), 0.3f, 1e-5f);
}

TEST_F(AnimatorTest, AnEventMayChangeTheStateAndTheOldClipStopsThere) {
    // Binding the name again replaces the fixture's handler, otherwise "half" would be logged
    // twice.
    animator->BindEvent("half", [this] {
        ran.push_back("half");
        animator->Play("Idle");
    });
    animator->Play("Finish");
    // One step spans all three events, but the switch at 0.5 drops "end". The rest of the step is
    // not spent on "Idle" either, or its event at 0.25 would have run.
    animator->Advance(1.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"start", "half"}));
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnUnknownStateIsReportedAndChangesNothing) {
    LogCapture log;
    animator->Play("Finish");
    animator->Play("Fly");
    EXPECT_EQ(animator->CurrentStateName(), "Finish");
    EXPECT_TRUE(log.Contains("Fly", LogLevel::Warning));
}

// Slow motion and pause multiply; the slow motion's tween keeps its pace on the unscaled clock.
TEST(TimeScaleControllerTest, SlowMotionRunsOnUnscaledTimeAndComposesWithThePause) {
    EngineModules::Install();
    Engine::Reset();
    TimeScaleController::TweenSlowMotion(0.2f, 0.5f, Ease::Linear);
    // 25 steps of 0.02 s are exactly the tween's 0.5 s. On scaled time the tween would slow itself
    // down and not be finished yet.
    for (int i = 0; i < 25; ++i) {
        Engine::Step(0.02f);
    }
    EXPECT_NEAR(Time::timeScale, 0.2f, 1e-5f) << "0.5 s of frames, however slow time got";
    TimeScaleController::SetPaused(true);
    EXPECT_EQ(Time::timeScale, 0.0f);
    // The pause counts as a factor of 0, so the scale stays 0 whatever the slow motion is. Once
    // the pause ends, the slow motion's 1 shows through.
    TimeScaleController::SetSlowMotion(1.0f);
    EXPECT_EQ(Time::timeScale, 0.0f) << "the end of a slow motion does not end the pause";
    TimeScaleController::SetPaused(false);
    EXPECT_EQ(Time::timeScale, 1.0f);
    TimeScaleController::SetSlowMotion(0.0f);
    EXPECT_GT(Time::timeScale, 0.0f) << "slow motion never stops time";
    // Reset clears the slow motion and the pause, which are global and would otherwise carry over
    // into the next test.
    Engine::Reset();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(TimeScaleController::IsPaused());
}

} // namespace
