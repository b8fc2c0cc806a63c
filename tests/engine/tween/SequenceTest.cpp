/*
 * Builds sequences of tweens and callbacks, plays them in hand-picked frame lengths and checks the
 * values and the callback log after each stretch of time. The tweens read and write the fixture's
 * two floats through lambdas, and callbacks append text to its log. The timeline behind
 * TweenManager is static, so what one test left there would play on in the next; it is cleared
 * both first and last.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A sequence over two values with a log of callbacks, on a fresh timeline.
class SequenceTest : public testing::Test {
protected:
    void SetUp() override { TweenManager::Clear(); }
    // Tweens left over hold lambdas over this fixture, so they must go before it is destroyed.
    void TearDown() override { TweenManager::Clear(); }

    static void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            TweenManager::Update(seconds, seconds);
    }
    // Linear easing keeps the expected values plain fractions: 0.5 s into a 1 s tween from 0 to 10
    // reads 5.
    TweenHandle TweenA(float end, float duration) {
        return TweenManager::To([this] { return a; }, [this](float v) { a = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    TweenHandle TweenB(float end, float duration) {
        return TweenManager::To([this] { return b; }, [this](float v) { b = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { log.push_back(text); };
    }

    float a = 0.0f;
    float b = 0.0f;
    std::vector<std::string> log;
};

} // namespace

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLayOutTheTimeline) {
    SequenceHandle sequence = TweenManager::CreateSequence();
    sequence
        .Append(TweenA(10, 1)) // a: 0..1
        .Join(TweenB(4, 2))    // b: 0..2
        .AppendInterval(0.5f)  // gap to 2.5
        .Append(TweenA(0, 1))  // a: 2.5..3.5, back from 10
        .Insert(0.0f, TweenManager::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.1f));
    // The joined 2 s tween outlasts the one it starts with, so the interval counts from 2: 2 + 0.5
    // + 1 = 3.5. The inserted tween ends at 0.1 and adds nothing.
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.5f);

    Step(0.5f);
    EXPECT_NEAR(a, 5.0f, 1e-4f);
    EXPECT_NEAR(b, 1.0f, 1e-4f);
    Step(1.5f);
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(b, 4.0f);
    Step(1.0f);
    EXPECT_NEAR(a, 5.0f, 1e-4f) << "the second a-tween starts from where the first left a";
    Step(1.0f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(sequence.IsActive() && sequence.IsPlaying());
}

TEST_F(SequenceTest, CallbacksFireInTimelineOrderEvenInOneLongFrame) {
    TweenManager::CreateSequence()
        .AppendCallback(Note("start"))
        .Append(TweenA(1, 1).OnComplete(Note("a done")))
        .AppendCallback(Note("after a"))
        .Append(TweenB(1, 1).OnStart(Note("b start")))
        .InsertCallback(0.5f, Note("half"))
        .OnComplete(Note("sequence done"));
    // The timeline lasts 2 s, so this one frame passes each mark. Order comes from the position in
    // time, not from the order of the calls: "half" was added last, yet its 0.5 comes before "a
    // done" at 1.
    Step(10.0f);
    const std::vector<std::string> expected = {"start",   "half",    "a done",
                                               "after a", "b start", "sequence done"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
    SequenceHandle sequence = TweenManager::CreateSequence();
    sequence.Append(TweenA(10, 1)).AppendCallback(Note("end")).SetLoops(3, LoopType::Restart);
    Step(0.5f);
    EXPECT_NEAR(a, 5.0f, 1e-4f);
    Step(0.75f);
    EXPECT_NEAR(a, 2.5f, 1e-4f) << "second loop started again from 0";
    Step(5.0f);
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SequenceTest, YoyoPlaysChildrenBackwards) {
    SequenceHandle sequence = TweenManager::CreateSequence();
    sequence.Append(TweenA(10, 1)).Append(TweenB(10, 1)).SetLoops(2, LoopType::Yoyo);
    Step(1.5f);
    EXPECT_EQ(a, 10.0f);
    EXPECT_NEAR(b, 5.0f, 1e-4f);
    Step(1.0f); // 0.5 s into the way back: b unwinds first
    EXPECT_NEAR(b, 5.0f, 1e-4f);
    EXPECT_EQ(a, 10.0f);
    // 3.25 s in total leaves 4 - 3.25 = 0.75 on the 2 s timeline: b is back before its start and a
    // reads 7.5.
    Step(0.75f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_NEAR(a, 7.5f, 1e-4f);
    Step(1.0f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, NestedTweensAreDrivenOnlyByTheirSequence) {
    TweenHandle child = TweenA(10, 1);
    SequenceHandle sequence = TweenManager::CreateSequence();
    sequence.Append(child);
    child.Kill();
    child.Pause();
    Step(0.5f);
    EXPECT_NEAR(a, 5.0f, 1e-4f);
    sequence.Kill();
    Step(0.5f);
    EXPECT_NEAR(a, 5.0f, 1e-4f);
    EXPECT_FALSE(child.IsActive()) << "the child went with its sequence";
}

TEST_F(SequenceTest, RefusesStartedTweensAndItself) {
    TweenHandle running = TweenA(10, 1);
    Step(0.1f);
    SequenceHandle sequence = TweenManager::CreateSequence();
    // The first has already played 0.1 s and the second would contain itself, so neither adds
    // length.
    sequence.Append(running).Append(sequence);
    EXPECT_EQ(sequence.Duration(), 0.0f);
    Step(0.4f);
    EXPECT_NEAR(a, 5.0f, 1e-4f) << "the refused tween still runs on its own";
}

TEST_F(SequenceTest, CompleteFinishesEveryChild) {
    SequenceHandle sequence = TweenManager::CreateSequence();
    sequence.Append(TweenA(10, 1)).Append(TweenB(3, 1)).AppendCallback(Note("end"));
    Step(0.2f);
    // At 0.2 s b's tween has not begun, yet it is taken to its end too and the callback fires
    // once.
    sequence.Complete();
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(b, 3.0f);
    EXPECT_EQ(log, std::vector<std::string>{"end"});
}
