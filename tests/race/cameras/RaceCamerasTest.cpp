/*
 * Checks the race cameras one component at a time: the view switcher, the drag rig's blend, the
 * follow offset that depends on speed, and the speed blur. Each test builds its objects in code,
 * sets the inputs by hand and calls the component directly or through the event hub. Where a
 * method takes a time step, the test passes it in, so smoothing can be checked to an exact value.
 * The drag tests depend on the order of calls, since the rig remembers its last bracket and its
 * running timer between them.
 */
#include "race/RaceTestWorld.h"

#include "engine/camera/CameraFollowOffset.h"
#include "engine/camera/CameraStateAnimator.h"
#include "engine/camera/MixingCamera.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/cameras/CarBlurCameraController.h"
#include "game/race/cameras/ChangeCameraModeComponent.h"
#include "game/race/cameras/CameraRigRaceCamera_Drag.h"
#include "game/race/cameras/InGameCameraSpeedVariables.h"
#include "game/race/cameras/InRaceCameraRigCameraSwitcher.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <string>
#include <vector>

using namespace Zentavo;
using InGameSystem::CameraRigRaceCamera_Drag;
using InGameSystem::InRaceCameraRigCameraSwitcher;

namespace {

// The fixture adds only the switcher scene; tests that do not call Switcher leave animator null.
class RaceCamerasTest : public RaceTestWorld {
protected:
    // A switcher over a state camera with one view per state.
    InRaceCameraRigCameraSwitcher* Switcher(const std::vector<std::string>& states) {
        engine::GameObject* object = engine::GameObject::Create("Rig States");
        animator = object->AddComponent<engine::CameraStateAnimator>();
        auto* stateCamera = object->AddComponent<engine::StateDrivenCamera>();
        auto* switcher = object->AddComponent<InRaceCameraRigCameraSwitcher>();
        for (const std::string& state : states) {
            auto* view =
                engine::GameObject::Create(state, object->transform())->AddComponent<engine::VirtualCamera>();
            // The state's name serves as the view's name, the instruction's key and the entry in
            // the switcher's list, so the three agree.
            stateCamera->instructions.push_back({state, view});
        }
        switcher->inRaceCameraAnimationNames = states;
        // Called once the names and views are in place; the switcher then shows the first state,
        // as the cycling test checks.
        switcher->OnEnableInit();
        return switcher;
    }

    engine::CameraStateAnimator* animator = nullptr;
};

TEST_F(RaceCamerasTest, CameraButtonCyclesTheViewsAndAModeVolumeLendsOneWithoutLosingTheChoice) {
    InRaceCameraRigCameraSwitcher* switcher = Switcher({"Chase", "Far", "Hood"});
    EXPECT_EQ(animator->CurrentStateName(), "Chase");
    std::vector<std::string> seen;
    // Three presses over three views go once round and wrap from Hood back to Chase.
    for (int press = 0; press < 3; ++press) {
        InGameSystem::Events::EventManager::ChangeCamera();
        seen.push_back(animator->CurrentStateName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Far", "Hood", "Chase"}));
    // A fourth press moves the choice to Far, at index 1, so the view to come back to is neither
    // the first one nor the one the volume lends.
    InGameSystem::Events::EventManager::ChangeCamera();

    engine::GameObject* car = engine::GameObject::Create("Car");
    car->tag = "Player";
    auto* carCollider = car->AddComponent<engine::BoxCollider>();
    auto* volume =
        engine::GameObject::Create("Tunnel")->AddComponent<InGameSystem::ChangeCameraModeComponent>();
    volume->changeModeTo = "Hood";
    // The trigger methods are called by hand, so no physics step is needed to bring the car into
    // the volume.
    volume->OnTriggerEnter(*carCollider);
    EXPECT_EQ(animator->CurrentStateName(), "Hood");
    volume->OnTriggerExit(*carCollider);
    EXPECT_EQ(animator->CurrentStateName(), "Far");
    // The index stays on the player's own choice, so the next press would go on from Far and not
    // from the borrowed Hood.
    EXPECT_EQ(switcher->stateIndex, 1);
    switcher->OnDisableInit();
}

class DragRigTest : public RaceCamerasTest {
protected:
    void SetUp() override {
        RaceCamerasTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Drag Rig");
        rig = object->AddComponent<CameraRigRaceCamera_Drag>();
        mixer = engine::GameObject::Create("Mix", object->transform())->AddComponent<engine::MixingCamera>();
        // One view for each of the settings below; settings and weights are matched by index, so
        // both must keep the same order.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject::Create("View", mixer->transform())->AddComponent<engine::VirtualCamera>();
        }
        rig->mixingCamera = mixer;
        // The numbers are gaps to the opponent in rising order, and the views on either side of
        // the current gap are blended.
        rig->dragVirtualCameraSettings = {{"behind", 0}, {"level", 10}, {"ahead", 30}};
        rig->AssignPlayerTransformToVirtualCameras();
    }

    CameraRigRaceCamera_Drag* rig = nullptr;
    engine::MixingCamera* mixer = nullptr;
};

TEST_F(DragRigTest, TheGapToTheOpponentPicksTheViewsToBlend) {
    struct Case {
        float gap;
        std::vector<float> targets;
    };
    // A gap of 20 lies between 10 and 30, and (20 - 10) / (30 - 10) = 0.5 shares the weight
    // equally. Exactly 10 gives all of it to the second view, while -5 and 45 fall outside the
    // range and give it all to the nearest end.
    for (const Case& c : std::vector<Case>{{20.0f, {0.0f, 0.5f, 0.5f}},
                                           {-5.0f, {1.0f, 0.0f, 0.0f}},
                                           {10.0f, {0.0f, 1.0f, 0.0f}},
                                           {45.0f, {0.0f, 0.0f, 1.0f}}}) {
        SCOPED_TRACE(c.gap);
        rig->currentDistance = c.gap;
        // With a time step of 0 the targets are set while the weights have no time to move.
        rig->ApplySettings(rig->GetCurrentSettings(), 0.0f);
        EXPECT_EQ(rig->TargetWeights(), c.targets);
    }
    // The weights move toward their targets at the lerp speed.
    for (int i = 0; i < 3; ++i) {
        // Starting from zero makes the expected weight after one step simply speed times time.
        mixer->SetWeight(i, 0.0f);
    }
    rig->currentDistance = -5.0f;
    rig->ApplySettings(rig->GetCurrentSettings(), 0.25f);
    // Without this check a speed of 0 would let the next comparison pass as 0 equals 0.
    EXPECT_GT(rig->lerpSpeed, 0.0f);
    EXPECT_FLOAT_EQ(mixer->GetWeight(0), rig->lerpSpeed * 0.25f);
    EXPECT_FLOAT_EQ(mixer->GetWeight(1), 0.0f);
}

TEST_F(DragRigTest, TheSmoothingTimerStartsOnlyWhenTheOpponentPullsAwayFromBeside) {
    // Five settings make four brackets: 0 from -10 to 0, 1 from 0 to 10, 2 from 10 to 30 and 3
    // from 30 to 60.
    rig->dragVirtualCameraSettings = {{"a", -10}, {"b", 0}, {"c", 10}, {"d", 30}, {"e", 60}};
    // Sets the gap and looks up its settings in one go; as an argument it runs before
    // ApplySettings, which therefore sees the new gap.
    auto bracketFor = [this](float gap) {
        rig->currentDistance = gap;
        return rig->GetCurrentSettings();
    };
    rig->ApplySettings(bracketFor(-5.0f), 0.0f); // bracket 0
    // Writing 1 by hand marks the speed, so a later change shows that the timer has written to it.
    rig->lerpSpeed = 1.0f;
    rig->ApplySettings(bracketFor(5.0f), 0.0f); // 0 -> 1: the timer starts
    // The bracket is unchanged here, so this call only moves the running timer on by 0.5, which
    // brings the speed to 0.5.
    rig->ApplySettings(bracketFor(5.0f), 0.5f);
    EXPECT_FLOAT_EQ(rig->lerpSpeed, 0.5f);
    rig->lerpSpeed = 1.0f;
    rig->ApplySettings(bracketFor(5.0f), 1.0f);  // runs out
    rig->ApplySettings(bracketFor(20.0f), 0.0f); // 1 -> 2: no timer
    // A timer started by the move from 1 to 2 would have lifted the speed to 0.5 here, as it did
    // above; it stays at 0.
    rig->ApplySettings(bracketFor(20.0f), 0.5f);
    EXPECT_FLOAT_EQ(rig->lerpSpeed, 0.0f) << "the timer's end leaves the curve's start";
    rig->lerpSpeed = 1.0f;
    rig->ApplySettings(bracketFor(40.0f), 0.0f); // bracket 3
    rig->ApplySettings(bracketFor(20.0f), 0.0f); // 3 -> 2: the timer starts
    // A quarter of a second into the new timer the speed reads 0.75, so the timer began afresh and
    // did not carry on from the first one.
    rig->ApplySettings(bracketFor(20.0f), 0.25f);
    EXPECT_FLOAT_EQ(rig->lerpSpeed, 0.75f);
}

TEST_F(RaceCamerasTest, ADriftingCarPullsTheCameraBackAsIfAtHalfItsSpeed) {
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO player;
    Common::FloatVariable speed;
    Common::BoolVariable drifting;
    player.speed = &speed;
    player.isDrifting = &drifting;
    auto* registry =
        engine::GameObject::Create("Registry")->AddComponent<InGameSystem::ReferenceManager_RacingSystem>();
    registry->playerActiveCarKarvoValuesHolder = &player;

    // Builds a camera whose near offset is 2 up and 6 behind and whose far offset is 3 up and 9
    // behind. Init runs after both are set.
    auto makeCamera = [] {
        engine::GameObject* object = engine::GameObject::Create("View");
        auto* camera = object->AddComponent<engine::VirtualCamera>();
        camera->AddFollowOffset().followOffset = {0.0f, 2.0f, -6.0f};
        auto* variables = object->AddComponent<InGameSystem::InGameCameraSpeedVariables>();
        variables->yFollowOffsetFar = 3.0f;
        variables->zFollowOffsetFar = -9.0f;
        variables->Init();
        return std::pair{camera, variables};
    };
    auto [driftCamera, driftVariables] = makeCamera();
    speed.Value = 100.0f;
    drifting.Value = true;
    // 600 frames of 0.02 s are 12 s, long enough for the smoothed speed to settle within the
    // tolerance.
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        driftVariables->LateUpdateInit();
    }
    EXPECT_NEAR(driftVariables->processedSpeed, 50.0f, 0.01f);
    // Taken as a copy, because both cameras read the same speed and drift variables, and those
    // change for the second run.
    const engine::Vector3 driftOffset = driftCamera->FollowOffset()->followOffset;

    auto [straightCamera, straightVariables] = makeCamera();
    speed.Value = 50.0f;
    drifting.Value = false;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        straightVariables->LateUpdateInit();
    }
    // Drifting at 100 is processed as 50, so a car going straight at 50 must end with the same
    // distance behind.
    EXPECT_NEAR(straightCamera->FollowOffset()->followOffset.z, driftOffset.z, 0.01f);
    // The offset must lie strictly between near and far; two cameras both stuck at one end would
    // also agree with each other.
    EXPECT_LT(driftOffset.z, -6.0f);
    EXPECT_GT(driftOffset.z, -9.0f);
}

TEST_F(RaceCamerasTest, TheSpeedBlurStartsAbove30AndIsFullAt230) {
    auto* blur = engine::GameObject::Create("Car")->AddComponent<InGameSystem::CarBlurCameraController>();
    // The blur grows by (speed - 30) / 200, so 130 gives 0.5; 0 and 300 check that the result is
    // held between 0 and 1.
    for (const auto& [speed, alpha] : std::vector<std::pair<float, float>>{
             {0.0f, 0.0f}, {30.0f, 0.0f}, {130.0f, 0.5f}, {230.0f, 1.0f}, {300.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(blur->BlurAt(speed), alpha) << speed;
    }
}

} // namespace
