/*
 * Checks what moves a camera: input axes, orbit, follow offset, noise, the free-look rings and
 * weighted mixing. The axis tests work on a bare axis; the others build a camera, update the brain
 * once per setting and compare its transform with positions worked out by hand. Input comes from a
 * provider shared through static calls, so tests either set it, clear the axis names or write the
 * axis values themselves.
 */
#include "CameraRigTestSupport.h"

#include "engine/camera/CameraAxis.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/MixingCamera.h"
#include "engine/core/Time.h"

#include <cmath>

using engine::CameraAxis;
using engine::CameraInput;
using engine::FreeLookCamera;
using engine::GameObject;
using engine::MixingCamera;
using engine::Vector3;
using engine::VirtualCamera;

namespace {

class CameraRigTest : public camtest::RigTest {};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(CameraAxisTest, NamedInputMovesTheValueWhichWrapsOrClamps) {
    struct Case {
        bool wrap;
        float start;
        float input;
        float expected;
    };
    // The step is 300 * 0.1 * input, so 30 for full input. From 170 that is 200, which wraps to
    // -160 or clamps to 180; from -170 it is -200, which wraps to 160. Half input gives 15.
    for (const Case& c : {Case{true, 170.0f, 1.0f, -160.0f}, Case{false, 170.0f, 1.0f, 180.0f},
                          Case{true, -170.0f, -1.0f, 160.0f}, Case{false, 0.0f, 0.5f, 15.0f}}) {
        CameraAxis axis;
        axis.wrap = c.wrap;
        axis.Value = c.start;
        axis.inputAxisName = "Drag";
        axis.maxSpeed = 300.0f;
        CameraInput::SetAxisProvider(
            [&c](const std::string& name) { return name == "Drag" ? c.input : 0.0f; });
        axis.Update(0.1f);
        EXPECT_NEAR(axis.Value, c.expected, 1e-3f) << "wrap " << c.wrap << " from " << c.start;
    }
    // The provider refers to a case of the loop above, which is gone by now, so it has to be
    // removed before input is read again.
    CameraInput::Reset();
    EXPECT_EQ(CameraInput::GetInputAxis("Mouse X"), 0.0f) << "no mouse, no movement";
}

TEST(CameraAxisTest, UnnamedAxisKeepsTheWrittenInputAndResetStopsIt) {
    CameraAxis axis;
    // With no axis name, Update leaves this input as written and moves 10 * 1 * 1 = 10. Reset
    // clears the input but keeps the value.
    axis.inputAxisValue = 1.0f;
    axis.maxSpeed = 10.0f;
    axis.Update(1.0f);
    EXPECT_FLOAT_EQ(axis.Value, 10.0f);
    EXPECT_FLOAT_EQ(axis.Speed(), 10.0f);
    axis.Reset();
    axis.Update(1.0f);
    EXPECT_FLOAT_EQ(axis.Value, 10.0f);
    EXPECT_FLOAT_EQ(axis.Speed(), 0.0f);
}

TEST_F(CameraRigTest, OrbitCirclesTheFollowTargetAndFaceIt) {
    GameObject* car = GameObject::Create("car");
    car->transform()->SetPosition({10, 0, 0});
    VirtualCamera* camera = Make("orbit");
    camera->SetFollow(car->transform());
    camera->SetLookAt(car->transform());
    auto& orbit = camera->AddOrbit();
    orbit.radius = 5.0f;
    // A heading of 90 looks along +x, so the camera sits 5 units on the other side of the car, at
    // 10 - 5 = 5. A vertical value of 0 keeps it level with the target.
    orbit.horizontalAxis.Value = 90.0f;
    orbit.verticalAxis.Value = 0.0f;
    brain->UpdateBrain(0.02f);
    ExpectNear(brain->transform()->position(), {5, 0, 0});
    ExpectNear(brain->transform()->forward(), {1, 0, 0});
    ExpectNear(camera->transform()->position(), {5, 0, 0});
}

TEST_F(CameraRigTest, FollowOffsetSitsInTheTargetFrameAndLooksAtIt) {
    GameObject* car = GameObject::Create("car");
    car->transform()->SetPositionAndRotation({0, 0, 10}, engine::Quaternion::Euler(0, 180, 0));
    VirtualCamera* camera = Make("chase");
    camera->SetFollow(car->transform());
    camera->SetLookAt(car->transform());
    // The car is turned by 180 degrees, so its own -4 along z becomes +4 in the world: 10 + 4 =
    // 14, looking back along -z.
    camera->AddFollowOffset().followOffset = {0, 0, -4};
    brain->UpdateBrain(0.02f);
    ExpectNear(brain->transform()->position(), {0, 0, 14});
    ExpectNear(brain->transform()->forward(), {0, 0, -1});
}

TEST_F(CameraRigTest, NoiseShakesTheAimOnlyWhileItHasGain) {
    VirtualCamera* camera = Make("shaky", {0, 1, 0});
    engine::CameraNoise& noise = camera->AddNoise();
    // The time is written by hand, as UpdateBrain is called without the frame loop. Both updates
    // thus sample the noise at the same moment, and only the gains differ.
    engine::Time::time = 0.3f;
    brain->UpdateBrain(0.02f);
    ExpectNear(brain->transform()->forward(), {0, 0, 1});
    noise.amplitudeGain = 1.0f;
    noise.frequencyGain = 5.0f;
    brain->UpdateBrain(0.02f);
    // A dot product below 0.99999 means a turn of more than about a quarter of a degree.
    EXPECT_LT(engine::Vector3::Dot(brain->transform()->forward(), {0, 0, 1}), 0.99999f);
    ExpectNear(brain->transform()->position(), {0, 1, 0});
    // The shake reaches the brain's view but is not written back to the camera's own transform.
    ExpectNear(camera->transform()->forward(), {0, 0, 1});
}

TEST_F(CameraRigTest, FreeLookRingsFollowTheYAxis) {
    GameObject* car = GameObject::Create("car");
    auto* look = Make<FreeLookCamera>("free look");
    look->SetFollow(car->transform());
    // Without names the axes read no input, so the values written in the loop below decide the
    // position.
    look->xAxis.inputAxisName.clear();
    look->yAxis.inputAxisName.clear();
    // Each ring is a height and a radius, from top to bottom. A y of 1 is the top and 0.5 the
    // middle; 0.25 lies halfway between (3, 4) and (0, 6), which gives height 1.5 and radius 5.
    look->orbits = {{{6, 2}, {3, 4}, {0, 6}}};
    struct Case {
        float x;
        float y;
        Vector3 expected;
    };
    for (const Case& c :
         {Case{0, 1, {0, 6, -2}}, Case{0, 0.5f, {0, 3, -4}}, Case{90, 0.25f, {-5, 1.5f, 0}}}) {
        look->xAxis.Value = c.x;
        look->yAxis.Value = c.y;
        brain->UpdateBrain(0.02f);
        ExpectNear(brain->transform()->position(), c.expected);
    }
}

TEST_F(CameraRigTest, MixingCameraAveragesByWeightAndLivesOnTheHeaviestChild) {
    auto* mixer = Make<MixingCamera>("mixer");
    VirtualCamera* near = Make("near", {0, 0, 0}, mixer->gameObject());
    VirtualCamera* far = Make("far", {10, 0, 0}, mixer->gameObject());
    near->lens.fieldOfView = 40.0f;
    far->lens.fieldOfView = 80.0f;
    mixer->SetWeight(0, 1.0f);
    mixer->SetWeight(1, 3.0f);
    // The weights 1 and 3 are divided by their sum: x is 10 * 3 / 4 = 7.5, the field of view (40 +
    // 3 * 80) / 4 = 70.
    brain->UpdateBrain(0.02f);
    ExpectNear(brain->transform()->position(), {7.5f, 0, 0});
    EXPECT_NEAR(brain->Output()->lens.fieldOfView, 70.0f, 1e-3f);
    EXPECT_EQ(brain->LiveCamera(), far);
    // There are only two children; an index beyond them reads as weight 0.
    EXPECT_EQ(mixer->GetWeight(5), 0.0f);
    (void)near;
}

} // namespace
