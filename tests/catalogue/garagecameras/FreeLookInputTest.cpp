/*
 * Feeds scripted touches to the garage's camera input and checks what reaches the cameras. A frame
 * runs the input first and then the live orbit camera, whose yaw shows whether a drag got through.
 * The same input counts idle time and raises the events that start and end the cinematic. The last
 * test drives the pinch zoom by itself, with a made-up pinch reading in place of touches.
 */
#include "GarageCameraTestSupport.h"

#include "engine/log/LogCapture.h"
#include "game/catalogue/garagecameras/FreeLookInput.h"
#include "game/catalogue/garagecameras/FreeLookZoom.h"

using engine::TouchPhase;
using Zentavo::CarSystem::FreeLookInput;
using Zentavo::CarSystem::FreeLookZoom;
using Zentavo::CarSystem::PinchReading;
using CommonEvents = Zentavo::Common::EventManager;

namespace {

class FreeLookInputTest : public garagetest::GarageCameraTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because it creates the rig object, the menu switches and the
        // orbit cameras used below.
        GarageCameraTest::SetUp();
        input = rigObject->AddComponent<FreeLookInput>();
        input->mainMenuVariables_SO = menu;
        input->AwakeInit();
        input->OnEnableInit();
        // The second orbit camera is the live one, so Frame and Yaw both work on orbits[1].
        CommonEvents::CameraRigCameraLive(orbits[1]);
    }
    // One frame: the input's own update, then the live camera reads its axes.
    void Frame(float deltaTime = 0.02f) {
        input->UpdateInit(deltaTime);
        orbits[1]->UpdateCameraState(deltaTime);
    }
    float Yaw() const { return orbits[1]->Orbit()->horizontalAxis.Value; }

    FreeLookInput* input = nullptr;
};

TEST_F(FreeLookInputTest, AxisNamesGoToEveryRigCameraAndUnknownNamesAreRefused) {
    for (engine::VirtualCamera* orbit : orbits) {
        EXPECT_EQ(orbit->Orbit()->horizontalAxis.inputAxisName, "Mouse X");
        EXPECT_EQ(orbit->Orbit()->verticalAxis.inputAxisName, "Mouse Y");
    }
    EXPECT_EQ(freeLook->yAxis.inputAxisName, "Mouse Y");
    // The capture has to exist before the call whose error it looks for. An unknown axis reads as
    // 0 and does not throw.
    engine::LogCapture log;
    EXPECT_EQ(engine::CameraInput::GetInputAxis("Fire1"), 0.0f);
    EXPECT_TRUE(log.Contains("Input <Fire1> not recognized.", engine::LogLevel::Error));
}

TEST_F(FreeLookInputTest, DragOrbitsButATouchStartedOverTheUIDoesNotUntilAllFingersLift) {
    Touch(TouchPhase::Moved, {10, 0});
    Frame();
    const float afterDrag = Yaw();
    EXPECT_NE(afterDrag, 0.0f);

    touches.clear();
    Frame();
    // The pointer counts as over the UI only in the frame where the touch begins. The test is
    // lifted before the finger moves, so what blocks the drag is the remembered start and not the
    // finger's present place.
    Zentavo::CarSystem::GarageTouches::SetPointerOverUI([](int) { return true; });
    Touch(TouchPhase::Began);
    Frame();
    Zentavo::CarSystem::GarageTouches::SetPointerOverUI({});
    Touch(TouchPhase::Moved, {30, 0});
    Frame();
    Frame();
    EXPECT_EQ(Yaw(), afterDrag) << "the finger that began over a button never orbits";

    // A frame with no touches at all ends the block; the same drag then turns the camera again.
    touches.clear();
    Frame();
    Touch(TouchPhase::Moved, {30, 0});
    Frame();
    EXPECT_NE(Yaw(), afterDrag);
}

TEST_F(FreeLookInputTest, TwoFingersStopOrbitingAndOneGivesItBack) {
    Touch(TouchPhase::Moved, {20, 0});
    Frame();
    const float afterDrag = Yaw();
    // Each entry is finger, phase, position and delta. While two fingers are down the axis name is
    // emptied, which cuts the camera off from the drag. The second frame would show any turning
    // left over from the earlier drag.
    touches = {{0, TouchPhase::Moved, {0, 0}, {20, 0}}, {1, TouchPhase::Moved, {50, 0}, {-20, 0}}};
    Frame();
    Frame();
    EXPECT_EQ(Yaw(), afterDrag) << "no orbiting while pinching, not even on the last drag's speed";
    EXPECT_TRUE(orbits[1]->Orbit()->horizontalAxis.inputAxisName.empty());
    Touch(TouchPhase::Moved, {20, 0});
    Frame();
    EXPECT_EQ(orbits[1]->Orbit()->horizontalAxis.inputAxisName, "Mouse X");
    EXPECT_NE(Yaw(), afterDrag);
}

TEST_F(FreeLookInputTest, TwentyIdleSecondsAskForTheCinematicAndATouchCallsItOff) {
    int idle = 0;
    int back = 0;
    CommonEvents::OnMainMenuCameraIdleMovement.Subscribe(this, [&] { ++idle; });
    CommonEvents::OnMainMenuCameraBackFromIdleMovement.Subscribe(this, [&] { ++back; });
    // 79 frames of 0.25 s make 19.75 s, just short of twenty. The 80th reaches 20 s and asks, and
    // the 81st asks again, hence 2.
    for (int i = 0; i < 79; ++i) {
        Frame(0.25f);
    }
    EXPECT_EQ(idle, 0);
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(idle, 2) << "asked every frame while idle";
    Touch(TouchPhase::Began);
    Frame(0.25f);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(input->idleCount, 0.0f);

    touches.clear();
    menu->IsCinematicAllowed()->Value = false;
    const int idleBefore = idle;
    // 200 frames are 50 s, well past the limit, so only the switch can be holding the request
    // back.
    for (int i = 0; i < 200; ++i) {
        Frame(0.25f);
    }
    EXPECT_EQ(idle, idleBefore) << "no cinematic while not allowed";
}

TEST_F(FreeLookInputTest, PinchZoomNarrowsTheLiveViewWithinItsBounds) {
    auto* zoom = rigObject->AddComponent<FreeLookZoom>();
    PinchReading pinch;
    // The reading is captured by reference, so each new value given to pinch is seen by the next
    // UpdateInit.
    zoom->touchDetectionManager = [&pinch] { return pinch; };
    zoom->OnEnableInit();
    CommonEvents::CameraRigCameraLive(freeLook);
    freeLook->lens.fieldOfView = 45.0f;
    struct Case {
        float offset;
        bool zooming;
        float fieldOfView;
    };
    // The cases build on each other's result. An offset of 100 takes 45 down to 40, and the same
    // offset without zooming changes nothing. 1000 stops at the lower bound of 30, -2000 at the
    // upper bound of 60, and 0 leaves it there.
    for (const Case c : {Case{100.0f, true, 40.0f}, Case{100.0f, false, 40.0f}, Case{1000.0f, true, 30.0f},
                         Case{-2000.0f, true, 60.0f}, Case{0.0f, true, 60.0f}}) {
        pinch = {c.offset, c.zooming};
        zoom->UpdateInit();
        EXPECT_FLOAT_EQ(freeLook->lens.fieldOfView, c.fieldOfView) << c.offset << " " << c.zooming;
    }
    // The zoom works on whichever camera was last announced as live, so this announcement moves it
    // to the orbit camera's lens.
    CommonEvents::CameraRigCameraLive(orbits[0]);
    pinch = {100.0f, true};
    zoom->UpdateInit();
    EXPECT_FLOAT_EQ(orbits[0]->lens.fieldOfView, 55.0f) << "an orbit camera takes over from the free look";
}

} // namespace
