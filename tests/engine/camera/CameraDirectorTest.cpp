/*
 * Plays a timed sequence by hand and checks which signals run, in what order, and how its tracks
 * steer cameras. Run advances the director in small ticks, and receivers and the played and
 * stopped events write to one log, so a test can compare the whole course of events. The camera
 * test also has to update the brain, because the director does not move the brain's view by
 * itself.
 */
#include "CameraRigTestSupport.h"

#include "engine/camera/CameraDirector.h"
#include "engine/core/Transform.h"

using engine::CameraDirector;
using engine::GameObject;
using engine::Vector3;
using engine::VirtualCamera;

namespace {

// A four-second sequence with signals at 0, 1, 2 and 2, and a log of what ran.
class CameraDirectorTest : public camtest::RigTest {
protected:
    void SetUp() override {
        // The base goes first because it resets the engine, which would take an earlier director
        // with it.
        RigTest::SetUp();
        director = GameObject::Create("sequence")->AddComponent<CameraDirector>();
        director->duration = 4.0f;
        // The list is not in time order, so the director has to sort out what is due. The entry
        // "c" sits at index 0, which the pause test relies on, and comes before "d" at the same
        // time.
        for (const auto& [time, name] : std::vector<std::pair<float, std::string>>{
                 {2.0f, "c"}, {0.0f, "start"}, {1.0f, "b"}, {2.0f, "d"}}) {
            director->signals.push_back({time, name, [this, name] { ran.push_back(name); }});
        }
        director->played.Subscribe(this, [this](CameraDirector*) { ran.push_back("played"); });
        director->stopped.Subscribe(this, [this](CameraDirector*) { ran.push_back("stopped"); });
    }
    void Run(float seconds, float step = 0.25f) {
        // The small margin keeps rounding in t from adding a tick: one second at 0.25 is four
        // ticks.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) {
            director->Tick(step, step);
        }
    }

    CameraDirector* director = nullptr;
    std::vector<std::string> ran;
};

TEST_F(CameraDirectorTest, SignalsRunInTimeOrderOnceAndTheEndStops) {
    director->Play();
    // Runs a second past the end. The ticks after the stop add nothing to the log, and the time is
    // back at 0.
    Run(5.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"played", "start", "b", "c", "d", "stopped"}));
    EXPECT_EQ(director->state(), CameraDirector::PlayState::Stopped);
    EXPECT_EQ(director->time(), 0.0f);
}

TEST_F(CameraDirectorTest, PauseInASignalHoldsTheRestUntilResumed) {
    director->signals[0].receiver = [this] {
        ran.push_back("c");
        director->Pause();
    };
    director->Play();
    // The pause comes at 2 seconds, in the middle of two signals with the same time. "d" is held
    // back, and the remaining ticks do not release it.
    Run(3.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"played", "start", "b", "c"}));
    director->Play();
    Run(0.25f);
    EXPECT_EQ(ran.back(), "d");
    EXPECT_EQ(director->state(), CameraDirector::PlayState::Playing);
}

TEST_F(CameraDirectorTest, JumpSkipsSignalsOnTheWayButRunsTheOneAtTheMark) {
    director->markers = {{3.0f, "other"}, {2.0f, "skip"}, {2.5f, "skip"}};
    director->Play();
    Run(0.25f);
    // Of the two "skip" markers the one at 2.0 is found. From 2.5 neither "c" nor "d" would run;
    // "b" at 1 is jumped over.
    director->SetTime(director->FirstMarker("skip")->time);
    Run(0.25f);
    EXPECT_EQ(ran, (std::vector<std::string>{"played", "start", "c", "d"}));
    EXPECT_EQ(director->FirstMarker("none"), nullptr);
}

TEST_F(CameraDirectorTest, CameraTrackDrivesTheBoundBrainAndPoseKeysMoveTheirCamera) {
    VirtualCamera* normal = Make("normal", {0, 0, 0}, nullptr, 50);
    VirtualCamera* shot = Make("shot", {0, 0, 0}, nullptr, 0);
    director->cameraTracks.push_back({"Cameras", {{1.0f, 3.0f, shot}}, {}});
    director->poseTracks.push_back(
        {shot->transform(), shot, {{1.0f, {0, 0, 0}, {}, 30.0f}, {3.0f, {8, 0, 0}, {}, 70.0f}}});
    EXPECT_EQ(director->BindCameraTracks("Cameras", brain), 1);
    director->Play();
    // Two seconds is halfway between the keys at 1 and 3: x is 4 between 0 and 8, the field of
    // view 50 between 30 and 70. The shot has priority 0 against 50, so only the track can make it
    // live.
    Run(2.0f);
    brain->UpdateBrain(0.0f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), shot);
    EXPECT_NEAR(brain->transform()->position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(shot->lens.fieldOfView, 50.0f, 1e-3f);

    director->Stop();
    brain->UpdateBrain(0.0f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), normal);
}

TEST_F(CameraDirectorTest, LoopStartsOverAndDisablingStops) {
    director->wrapMode = CameraDirector::WrapMode::Loop;
    director->Play();
    // The loop wraps at 4 and ends at 0.5, past "start" but short of "b". Wrapping logs neither
    // "stopped" nor a second "played".
    Run(4.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"played", "start", "b", "c", "d", "start"}));
    director->gameObject()->SetActive(false);
    EXPECT_EQ(ran.back(), "stopped");
}

} // namespace
