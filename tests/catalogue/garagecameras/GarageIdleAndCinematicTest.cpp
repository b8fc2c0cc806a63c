/*
 * Tests the two things the garage camera does when nobody touches the screen: the slow idle turn
 * and the cinematics. Both listen to the idle and back-from-idle events, which the tests raise by
 * hand. The rotation tests step the controller in quarter seconds and read the yaw of the live
 * orbit camera. The cinematic tests look at which directors are playing, which are still to come,
 * and the state of the UI and the orbit.
 */
#include "GarageCameraTestSupport.h"

#include "engine/camera/CameraDirector.h"
#include "engine/ui/Canvas.h"
#include "game/catalogue/garagecameras/GarageCinematicController.h"
#include "game/catalogue/garagecameras/GarageIdleRotationController.h"

using engine::CameraDirector;
using engine::Keyframe;
using engine::TouchPhase;
using Zentavo::CarSystem::GarageCinematicController;
using Zentavo::CarSystem::GarageIdleRotationController;
using CommonEvents = Zentavo::Common::EventManager;
using CarEvents = Zentavo::CarSystem::EventManager;

namespace {

class GarageIdleRotationTest : public garagetest::GarageCameraTest {
protected:
    void SetUp() override {
        GarageCameraTest::SetUp();
        idle = rigObject->AddComponent<GarageIdleRotationController>();
        idle->mainMenuVariables_SO = menu;
        // A flat start curve gives the same turn of 2 on each update, while the end curve falls
        // from 2 to 0. That makes the yaw easy to predict and lets a stopping turn only lose
        // speed.
        idle->idleRotationStartCurve = engine::AnimationCurve({Keyframe(0, 2), Keyframe(10, 2)});
        idle->idleRotationEndCurve =
            engine::AnimationCurve({Keyframe(0, 2), Keyframe(0.5f, 1), Keyframe(1, 0)});
        idle->OnEnableInit();
        CommonEvents::CameraRigCameraLive(orbits[0]);
    }
    float Yaw() const { return orbits[0]->Orbit()->horizontalAxis.Value; }

    GarageIdleRotationController* idle = nullptr;
};

TEST_F(GarageIdleRotationTest, TurnsAfterFiveQuietSecondsAndATouchLetsItSlowToAStop) {
    // 19 updates are 4.75 s with no turn. The twentieth reaches five seconds and already turns by
    // 2 in that same update.
    for (int i = 0; i < 19; ++i) {
        idle->UpdateInit(0.25f);
    }
    EXPECT_EQ(Yaw(), 0.0f);
    idle->UpdateInit(0.25f);
    EXPECT_FLOAT_EQ(Yaw(), -2.0f);

    Touch(TouchPhase::Began);
    idle->UpdateInit(0.25f);
    touches.clear();
    float last = Yaw();
    float lastStep = 2.0f;
    // The yaw runs downwards, so last - Yaw() is a positive step. The loop relies on the
    // controller clearing isRotating once the turn has died out.
    while (idle->isRotating) {
        idle->UpdateInit(0.25f);
        const float step = last - Yaw();
        EXPECT_LE(step, lastStep + 1e-5f) << "it only slows down";
        lastStep = step;
        last = Yaw();
    }
    // The yaw stood at -2 before the touch, so a value below -3 means more than one further degree
    // after it.
    EXPECT_LT(last, -3.0f) << "it kept turning while slowing";
    EXPECT_FALSE(idle->isClicked);
    idle->UpdateInit(0.25f);
    EXPECT_EQ(Yaw(), last) << "and then stays until the next five quiet seconds";
}

TEST_F(GarageIdleRotationTest, NoTurningWhileACinematicPlaysOrWhenNotAllowed) {
    CommonEvents::MainMenuCameraIdleMovement();
    // 40 updates are ten seconds, twice the wait, so only the playing cinematic can be holding the
    // turn back.
    for (int i = 0; i < 40; ++i) {
        idle->UpdateInit(0.25f);
    }
    EXPECT_EQ(Yaw(), 0.0f);
    CommonEvents::MainMenuCameraBackFromIdleMovement();
    menu->IsRotateCameraAllowed()->Value = false;
    for (int i = 0; i < 40; ++i) {
        idle->UpdateInit(0.25f);
    }
    EXPECT_EQ(Yaw(), 0.0f);
    menu->IsRotateCameraAllowed()->Value = true;
    // Blocked time does not count towards the wait: after 20 allowed updates there has been
    // exactly one turn of 2.
    for (int i = 0; i < 20; ++i) {
        idle->UpdateInit(0.25f);
    }
    EXPECT_FLOAT_EQ(Yaw(), -2.0f);
}

// Three cinematics A, B, C and a master canvas.
class GarageCinematicTest : public garagetest::GarageCameraTest {
protected:
    void SetUp() override {
        GarageCameraTest::SetUp();
        // The canvas carries the name the controller declares for it and exists before StartInit
        // runs.
        canvas = engine::GameObject::Create(GarageCinematicController::masterCanvasName)
                     ->AddComponent<engine::Canvas>();
        cinematics = rigObject->AddComponent<GarageCinematicController>();
        for (const char* name : {"A", "B", "C"}) {
            auto* director = engine::GameObject::Create(name)->AddComponent<CameraDirector>();
            // Far longer than the time any test here steps, so a cinematic ends only when a test
            // ends it.
            director->duration = 30.0f;
            cinematics->directors.emplace_back(director);
        }
        cinematics->mainMenuVariables_SO = menu;
        cinematics->StartInit();
        cinematics->OnEnableInit();
        CarEvents::OnCinematicPlayed.Subscribe(this, [this](bool value) { played.push_back(value); });
    }
    // Joins the names of the playing directors. With one-letter names the length is also the
    // number playing, and an empty string means none.
    std::string Playing() const {
        std::string names;
        for (const auto& director : cinematics->directors) {
            if (director->state() == CameraDirector::PlayState::Playing) {
                names += director->gameObject()->name;
            }
        }
        return names;
    }
    // directorList holds the cinematics still to come in this round, whereas directors keeps the
    // full set.
    std::string Left() const {
        std::string names;
        for (const auto& director : cinematics->directorList) {
            names += director->gameObject()->name;
        }
        return names;
    }

    engine::Canvas* canvas = nullptr;
    GarageCinematicController* cinematics = nullptr;
    std::vector<bool> played;
};

TEST_F(GarageCinematicTest, TheLastOfTheListIsNeverTheFirstChoice) {
    std::string chosen;
    for (int seed = 1; seed <= 30; ++seed) {
        engine::Random::InitState(seed);
        // The list is refilled for each seed, because a finished cinematic leaves it. Every first
        // choice is therefore made from A, B and C.
        cinematics->directorList = cinematics->directors;
        CommonEvents::MainMenuCameraIdleMovement();
        chosen += Playing();
        CommonEvents::MainMenuCameraBackFromIdleMovement();
    }
    EXPECT_EQ(chosen.find('C'), std::string::npos);
    EXPECT_NE(chosen.find('A'), std::string::npos);
    EXPECT_NE(chosen.find('B'), std::string::npos);
}

TEST_F(GarageCinematicTest, EachCinematicPlaysOnceBeforeAnyPlaysAgain) {
    std::string order;
    for (int round = 0; round < 3; ++round) {
        CommonEvents::MainMenuCameraIdleMovement();
        // The second request arrives while a cinematic is playing and must not start another one.
        CommonEvents::MainMenuCameraIdleMovement();
        ASSERT_EQ(Playing().size(), 1u) << "one cinematic at a time";
        order += Playing();
        // The stop is what takes the played cinematic off the list, so after the first round two
        // are left.
        CommonEvents::MainMenuCameraBackFromIdleMovement();
        if (round == 0) {
            EXPECT_EQ(Left().size(), 2u);
        }
    }
    std::string sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "ABC") << order;
    // The last entry is not chosen while others remain, so C waits until it is alone. The first
    // two rounds are A and B in either order.
    EXPECT_EQ(order.back(), 'C');
    EXPECT_EQ(Left(), "ABC") << "a used-up list fills again";
    CommonEvents::MainMenuCameraBackFromIdleMovement();
    EXPECT_EQ(Left(), "ABC") << "a stop with nothing playing drops nothing";
}

TEST_F(GarageCinematicTest, ACinematicHidesTheUIAndATouchRestoresTheUIAndTheOrbit) {
    CommonEvents::CameraRigCameraLive(orbits[2]);
    engine::CameraOrbit& orbit = *orbits[2]->Orbit();
    // This is the view the player left, remembered when the cinematic starts.
    orbit.horizontalAxis.Value = 100.0f;
    orbit.verticalAxis.Value = 15.0f;

    CommonEvents::MainMenuCameraIdleMovement();
    EXPECT_FALSE(canvas->enabled());
    EXPECT_FALSE(menu->IsChangeCarWithClickOnCarAllowed()->Value);
    // Moves the orbit during the cinematic, so that putting back the old view makes a visible
    // difference.
    orbit.horizontalAxis.Value = -30.0f;
    orbit.verticalAxis.Value = 40.0f;

    CommonEvents::MainMenuCameraBackFromIdleMovement();
    EXPECT_TRUE(canvas->enabled());
    EXPECT_TRUE(menu->IsChangeCarWithClickOnCarAllowed()->Value);
    EXPECT_EQ(orbit.horizontalAxis.Value, -30.0f) << "put back only at the end of the frame";
    // The step runs the end of the frame, where the orbit gets its remembered 100 and 15 back. The
    // canvas and the click switch did not have to wait for it.
    engine::Engine::Step(0.02f);
    EXPECT_EQ(orbit.horizontalAxis.Value, 100.0f);
    EXPECT_EQ(orbit.verticalAxis.Value, 15.0f);
    // false is sent when the cinematic starts and true when it is over.
    EXPECT_EQ(played, (std::vector<bool>{false, true}));
}

TEST_F(GarageCinematicTest, NoCinematicOverAnOpenPopup) {
    // The event works as a question: this listener answers that a popup is open, and the request
    // is then dropped before the UI is hidden.
    CommonEvents::OnHasCurrentPopUp.Subscribe(this, [] { return true; });
    CommonEvents::MainMenuCameraIdleMovement();
    EXPECT_EQ(Playing(), "");
    EXPECT_TRUE(canvas->enabled());
}

} // namespace
