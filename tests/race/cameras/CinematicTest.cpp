/*
 * Checks the opening film and the finish-line slow motion on small scenes built by hand. The tests
 * raise events on the static race hub, step the engine, and then read event counters, the film's
 * time, the sound and the time scale. The film scene must be wired before the controller's
 * OnEnableInit and Init run, and the event counters must be subscribed before that to catch what
 * Init raises. Tests that build a second film first reset the engine and the hubs, so the earlier
 * controller cannot answer as well.
 */
#include "race/RaceTestWorld.h"

#include "engine/animation/TimeScaleController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/cinematic/CameraRigGameOverFinishLine.h"
#include "game/race/cinematic/CinematicController.h"
#include "game/race/cinematic/RaceStartSequence.h"
#include "game/race/cinematic/SkipCinematicMarker.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <string>
#include <vector>

using namespace Zentavo;
using InGameSystem::CinematicController;
using RaceEvents = InGameSystem::Events::EventManager;

namespace {

// An opening film of 4 s: signals as given, the skip point at 2 s, one camera that follows the
// player until the start.
class CinematicTest : public RaceTestWorld {
protected:
    // skipFirst: the player skips while the race scene is still coming up, before the film starts.
    void Film(Common::RaceType raceType, const std::vector<std::pair<float, std::string>>& signals,
              bool skipFirst = false) {
        engine::GameObject* object = engine::GameObject::Create("Race Start Sequence");
        director = object->AddComponent<engine::CameraDirector>();
        auto* sequence = object->AddComponent<InGameSystem::RaceStartSequence>();
        director->duration = 4.0f;
        for (const auto& [time, name] : signals) {
            director->signals.push_back({time, name, {}});
            // Both lists grow together, one argument per signal, so their indexes stay in step.
            sequence->signalArguments.push_back(false);
        }
        director->markers.push_back({2.0f, std::string(InGameSystem::SkipCinematicMarker::Type)});
        sequence->director = director;
        follower = engine::GameObject::Create("Chase")->AddComponent<engine::VirtualCamera>();
        sequence->cameraListToAddFollowTargetPlayer.emplace_back(follower);
        sequence->removeCinematicFollowCam = follower;

        player = engine::GameObject::Create("Player Car")->transform();
        countdown = engine::GameObject::Create("Countdown");
        controller = engine::GameObject::Create("Controller")->AddComponent<CinematicController>();
        controller->playerCar = player;
        controller->countdown3DObjects = countdown;
        startSound = controller->gameObject()->AddComponent<engine::AudioSource>();
        // Five seconds of samples at 44100 a second outlast the 4 s film, so a sound found silent
        // has been stopped and has not simply run out.
        startSound->SetClip(engine::AudioClip::Create("film start", 44100 * 5, 1, 44100));
        controller->raceStartAudioSource = startSound;
        // The order matters for skipFirst: after OnEnableInit the controller can hear a skip, but
        // the film starts only in Init, which has to act on the skip that came before it.
        controller->OnEnableInit();
        if (skipFirst) {
            RaceEvents::SkipCinematic();
        }
        controller->Init(raceType, 0, nullptr);
    }

    // Adding 0.5 rounds to the nearest frame, where a bare cast could lose one to float error: 2.5
    // s is 125 frames even if the division gives 124.99.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f)); }

    // Call this before Film, since Init can already raise the finished event. A second call in the
    // same test needs the old subscriptions cleared first, or the counters may count double.
    void Count() {
        subscriptions.push_back(RaceEvents::OnRaceStarted.SubscribeScoped([this] { ++started; }));
        subscriptions.push_back(
            RaceEvents::OnPreRaceCinematicFinished.SubscribeScoped([this] { ++finished; }));
    }

    // The object pointers are filled by Film and owned by the engine; after Engine::Reset they
    // must not be used until Film has run again.
    engine::CameraDirector* director = nullptr;
    engine::VirtualCamera* follower = nullptr;
    engine::Transform* player = nullptr;
    engine::GameObject* countdown = nullptr;
    engine::AudioSource* startSound = nullptr;
    CinematicController* controller = nullptr;
    int started = 0;
    int finished = 0;
    // A scoped subscription lasts as long as its entry here, so clearing the list ends the
    // counting.
    std::vector<engine::ScopedSubscription> subscriptions;
};

TEST_F(CinematicTest, TheStartSignalStartsTheRaceAndLetsGoOfTheFollowCamera) {
    Count();
    Film(Common::RaceType::STREET, {{1.0f, "OnPreRaceCinematicFinished"}, {3.0f, "StartRace"}});
    EXPECT_EQ(follower->Follow(), player);
    // At 2 s the signal at 1 s has run and the one at 3 s has not, which shows that the film's
    // finished event does not itself start the race.
    Seconds(2.0f);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(finished, 1);
    Seconds(1.5f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(follower->Follow(), nullptr);
    // 2 + 1.5 + 1 = 4.5 s, past the film's 4 s.
    Seconds(1.0f);
    EXPECT_FALSE(director->gameObject()->activeSelf()) << "the film's end puts it away";
}

TEST_F(CinematicTest, TheDragFilmWaitsForThePreTimerUnlessItHasStartedAlready) {
    Count();
    Film(Common::RaceType::DRAG, {{1.0f, "OnPauseCinematic"}, {3.0f, "StartRace"}});
    // Five seconds would carry a running film past its end; paused at 1 s, it never reaches the
    // start signal at 3 s.
    Seconds(5.0f);
    EXPECT_TRUE(controller->IsCinematicPaused());
    EXPECT_EQ(started, 0);
    RaceEvents::StartPreTimer();
    // Resumed from about 1 s, the film is near 3.5 s after this and has passed the start signal.
    Seconds(2.5f);
    EXPECT_EQ(started, 1);

    // The second half raises the pre timer before the pause signal at 1 s. The pause then does not
    // hold, and 3.5 s of frames are enough to pass the start at 3 s.
    engine::Engine::Reset();
    ClearHubs();
    started = 0;
    subscriptions.clear();
    Count();
    Film(Common::RaceType::DRAG, {{1.0f, "OnPauseCinematic"}, {3.0f, "StartRace"}});
    RaceEvents::StartPreTimer();
    Seconds(3.5f);
    EXPECT_FALSE(controller->IsCinematicPaused());
    EXPECT_EQ(started, 1);
}

TEST_F(CinematicTest, ASkipJumpsToTheMarkerAndKeepsTheDragCountdown) {
    for (const Common::RaceType type : {Common::RaceType::STREET, Common::RaceType::DRAG}) {
        SCOPED_TRACE(static_cast<int>(type));
        engine::Engine::Reset();
        ClearHubs();
        started = 0;
        finished = 0;
        subscriptions.clear();
        Count();
        Film(type, {{1.0f, "OnPreRaceCinematicFinished"}, {3.0f, "StartRace"}});
        Seconds(0.5f);
        EXPECT_TRUE(startSound->isPlaying()) << "the film starts with its sound";
        // The jump goes from 0.5 s to the marker at 2 s and passes over the signal at 1 s. Were
        // that signal run too, the finished count would be 2.
        RaceEvents::SkipCinematic();
        EXPECT_NEAR(director->time(), 2.0f, 1e-4f);
        EXPECT_EQ(finished, 1) << "the skip reports the film finished; the passed signal does not run";
        // The skip hides the countdown and stops the sound for a street race, while a drag race
        // keeps both.
        EXPECT_EQ(countdown->activeSelf(), type == Common::RaceType::DRAG);
        EXPECT_EQ(startSound->isPlaying(), type == Common::RaceType::DRAG);
        // From the marker at 2 s this reaches 3.5 s, so the start signal at 3 s runs normally.
        Seconds(1.5f);
        EXPECT_EQ(started, 1);
    }
}

TEST_F(CinematicTest, ASkipBeforeTheFilmStartsJumpsTheFilmAsItStarts) {
    Count();
    Film(Common::RaceType::STREET, {{1.0f, "OnPreRaceCinematicFinished"}, {3.0f, "StartRace"}}, true);
    // No frame has been stepped yet, so the jump and the finished event both come from within
    // Init.
    EXPECT_NEAR(director->time(), 2.0f, 1e-4f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(startSound->isPlaying()) << "the skip silenced the film's sound";
    Seconds(1.5f);
    EXPECT_EQ(started, 1) << "the race starts from the skip point's signal";
    // Still one: neither the passed signal at 1 s nor the rest of the film reports the finish
    // again.
    EXPECT_EQ(finished, 1);
}

// A track without a film: the race starts at once, and the film counts as finished before it, so
// what waits for the film's end (the skip button, the drag dial) is not left waiting.
TEST_F(CinematicTest, WithoutAFilmTheFilmFinishesAndThenTheRaceStarts) {
    // Records names instead of counts, so the final comparison checks the order and also that each
    // event came exactly once.
    std::vector<std::string> order;
    subscriptions.push_back(
        RaceEvents::OnPreRaceCinematicFinished.SubscribeScoped([&] { order.emplace_back("finished"); }));
    subscriptions.push_back(
        RaceEvents::OnRaceStarted.SubscribeScoped([&] { order.emplace_back("started"); }));
    controller = engine::GameObject::Create("Controller")->AddComponent<CinematicController>();
    controller->OnEnableInit();
    // No RaceStartSequence exists in this scene, which is what makes it a track without a film.
    controller->Init(Common::RaceType::DRAG, 0, nullptr);
    Seconds(1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"finished", "started"}));
}

// The finish-line camera of a race with the player's speed in hand.
class FinishLineCameraTest : public RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        // The variables are members of the fixture, and the registry only points at them, so a
        // test changes the player's speed by writing speed.Value.
        player.speed = &speed;
        registry = engine::GameObject::Create("Registry")
                       ->AddComponent<InGameSystem::ReferenceManager_RacingSystem>();
        registry->playerActiveCarKarvoValuesHolder = &player;
        engine::GameObject* rigObject = engine::GameObject::Create("Finish Line");
        finishLine = rigObject->AddComponent<InGameSystem::CameraRigGameOverFinishLine>();
        engine::GameObject* stateObject = engine::GameObject::Create("States", rigObject->transform());
        finishLine->cameraRigStateDrivenCamera = stateObject->AddComponent<engine::StateDrivenCamera>();
        // Maps speed to time scale: 0.5 at 50, falling in a straight line to 0.25 at 150. A speed
        // of 100 is halfway, which gives 0.375.
        finishLine->speedAndTimeScaleCurve = engine::AnimationCurve::Linear(50.0f, 0.5f, 150.0f, 0.25f);
        finishLine->FirstInit();
    }

    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO player;
    Common::FloatVariable speed;
    InGameSystem::ReferenceManager_RacingSystem* registry = nullptr;
    InGameSystem::CameraRigGameOverFinishLine* finishLine = nullptr;
};

TEST_F(FinishLineCameraTest, AFastPhotoFinishSlowsTimeAtOnceAndASlowOneChangesNothing) {
    // Just under the curve's first key at 50, so entering the area must leave time alone.
    speed.Value = 49.0f;
    RaceEvents::PhotoFinishAreaEnter();
    Frames(3);
    EXPECT_FALSE(finishLine->isPhotoFinishActive);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);

    speed.Value = 100.0f;
    RaceEvents::PhotoFinishAreaEnter();
    // One frame is enough: the time scale is set at once and not eased in.
    Frames(1);
    EXPECT_TRUE(finishLine->isPhotoFinishActive);
    EXPECT_TRUE(finishLine->cameraRigStateDrivenCamera.get()->gameObject()->activeSelf());
    EXPECT_NEAR(engine::Time::timeScale, 0.375f, 1e-4f);

    // A pause during the slow motion stops time; its end brings the slow motion back.
    engine::TimeScaleController::SetPaused(true);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    engine::TimeScaleController::SetPaused(false);
    EXPECT_NEAR(engine::Time::timeScale, 0.375f, 1e-4f);

    int done = 0;
    // Held in a named variable because the subscription ends with it; declared after the counter,
    // it is gone before the counter it refers to.
    auto subscription = RaceEvents::OnGameOverCameraIsDone.SubscribeScoped([&] { ++done; });
    finishLine->StopSlowMotion();
    // The return to normal speed is given 15 frames of 0.02 s, and the done event must come once
    // in that time.
    Frames(15);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(done, 1);
}

} // namespace
