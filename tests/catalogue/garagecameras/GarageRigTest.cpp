/*
 * Checks the components that aim the garage's cameras, each one alone on the shared rig. Targets
 * are plain transforms called spots, so a test can compare pointers to see which camera films
 * what. Most tests run the component's init methods by hand, raise the event it listens to and
 * read the camera straight afterwards.
 */
#include "GarageCameraTestSupport.h"

#include "game/catalogue/garagecameras/CustomizationCamValueSetter.h"
#include "game/catalogue/garagecameras/GarageCameraRigStateMachineController.h"
#include "game/catalogue/garagecameras/GarageCinematicCamSetter.h"
#include "game/catalogue/garagecameras/StoreCarListSceneCameraPositionSetter.h"

using Zentavo::Common::CustomizationType;
using CommonEvents = Zentavo::Common::EventManager;
using CarEvents = Zentavo::CarSystem::EventManager;

namespace {

class GarageRigTest : public garagetest::GarageCameraTest {
protected:
    void SetUp() override {
        GarageCameraTest::SetUp();
        // One spot for each of the three orbit cameras, so index i can be used for both.
        for (int i = 0; i < 3; ++i) {
            spots.push_back(engine::GameObject::Create("Spot " + std::to_string(i))->transform());
        }
    }
    std::vector<engine::Transform*> spots;
};

TEST_F(GarageRigTest, OrbitCameraIFilmsSpotI) {
    auto* controller = rigObject->AddComponent<Zentavo::CarSystem::GarageCameraRigStateMachineController>();
    controller->AwakeInit();
    std::vector<engine::Transform*> four = spots;
    // A fourth spot has no orbit camera to film it; the pairing has to end with the cameras and
    // not run past them.
    four.push_back(engine::GameObject::Create("Spot 3")->transform());
    controller->StartInit(four);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(orbits[i]->Follow(), spots[i]);
        EXPECT_EQ(orbits[i]->LookAt(), spots[i]);
    }
    EXPECT_EQ(freeLook->Follow(), nullptr) << "only cameras tagged as orbit cameras";
}

TEST_F(GarageRigTest, CinematicCamerasFollowTheActiveCarAndThenTheOrbitCameraTarget) {
    auto* setter = rigObject->AddComponent<Zentavo::CarSystem::GarageCinematicCamSetter>();
    auto* carCam = engine::GameObject::Create("Car cam")->AddComponent<engine::VirtualCamera>();
    setter->carCams = {carCam};
    // The active car's spot is asked for through a callback, here fixed to spots[1].
    setter->AwakeInit([this] { return spots[1]; });
    setter->OnEnableInit();
    CarEvents::AllCarsInGarageAreInstantiated();
    EXPECT_EQ(carCam->Follow(), spots[1]);
    // Follow and look-at get different spots, so a mix-up of the two would show.
    orbits[2]->SetFollow(spots[2]);
    orbits[2]->SetLookAt(spots[0]);
    CommonEvents::CameraRigCameraChanged(orbits[2]);
    EXPECT_EQ(carCam->Follow(), spots[2]);
    EXPECT_EQ(carCam->LookAt(), spots[0]);
    CommonEvents::CameraRigCameraChanged(freeLook);
    EXPECT_EQ(carCam->Follow(), spots[2]) << "only orbit cameras hand on their targets";
    // Once disabled, the setter no longer listens. If it did, the event would send the camera back
    // to spots[1].
    setter->OnDisableInit();
    CarEvents::AllCarsInGarageAreInstantiated();
    EXPECT_EQ(carCam->Follow(), spots[2]);
}

TEST_F(GarageRigTest, StoreCarListCameraReturnsToItsDefaultView) {
    engine::VirtualCamera* camera = orbits[0];
    auto* setter =
        camera->gameObject()->AddComponent<Zentavo::CarSystem::StoreCarListSceneCameraPositionSetter>();
    // The default view is set before the init calls. The setter sits on the camera's own object
    // and not on the rig.
    setter->camDefaultXValue = 140.0f;
    setter->camDefaultYValue = 12.0f;
    setter->AwakeInit();
    setter->OnEnableInit();
    camera->Orbit()->horizontalAxis.Value = 3.0f;
    // Input left on the axis has to be cleared together with the angle, or it could push the
    // camera off its default view again.
    camera->Orbit()->horizontalAxis.inputAxisValue = 1.0f;
    CarEvents::CarShowRoomCamSet();
    EXPECT_EQ(camera->Orbit()->horizontalAxis.Value, 140.0f);
    EXPECT_EQ(camera->Orbit()->verticalAxis.Value, 12.0f);
    EXPECT_EQ(camera->Orbit()->horizontalAxis.inputAxisValue, 0.0f);
}

TEST_F(GarageRigTest, CustomizationCameraFramesOnlyItsOwnKind) {
    auto* setter = freeLook->gameObject()->AddComponent<Zentavo::CarSystem::CustomizationCamValueSetter>();
    setter->customizationType = CustomizationType::Rim;
    setter->xCamValue = 35.0f;
    setter->yCamValue = 0.2f;
    setter->camFieldOfView = 25.0f;
    // No init method is called by hand here: the engine step starts the component, after its
    // fields are set and before the first event.
    engine::Engine::Step(0.02f);
    // A selection of another type must leave the lens alone, so the field of view is not yet the
    // setter's 25.
    CarEvents::SetSelectedCustomizationFromMenuForCamera(CustomizationType::Spoiler);
    EXPECT_NE(freeLook->lens.fieldOfView, 25.0f);
    CarEvents::SetSelectedCustomizationFromMenuForCamera(CustomizationType::Rim);
    EXPECT_EQ(freeLook->xAxis.Value, 35.0f);
    EXPECT_EQ(freeLook->yAxis.Value, 0.2f);
    EXPECT_EQ(freeLook->lens.fieldOfView, 25.0f);
}

} // namespace
