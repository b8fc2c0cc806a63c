// The garage scene: the cars of the active car's garage on their spots, the camera rig following
// the active car, taps that choose another car, and the pinch reading of the camera zoom.

#include "GarageTestSupport.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraProjection.h"
#include "engine/camera/CameraStateAnimator.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/catalogue/garage/AnimationStateController.h"
#include "game/catalogue/garage/GarageSceneBuilder.h"
#include "game/catalogue/garage/InstantiateCarsInGarage.h"
#include "game/catalogue/garage/InstantiatePosHolder.h"
#include "game/catalogue/garage/TouchDetectionManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"

#include <filesystem>

namespace {

using Zentavo::CarSystem::AnimationStateController;
using Zentavo::CarSystem::InstantiatePosID;
using CarEvents = Zentavo::CarSystem::EventManager;

// Builds the garage scene directly over the in-memory catalogue, without booting the game. Tests
// own cars and choose the active one first, then call BuildGarage, then step frames so that the
// cars can be placed. The pointers below are null until BuildGarage has run.
class GarageSceneTest : public garagetest::GarageTest {
protected:
    void BuildGarage() {
        // Subscribed before the build, so a placing that ends very early is still counted.
        CarEvents::OnAllCarsInGarageAreInstantiated.Subscribe(this, [this] { ++placedEvents; });
        Zentavo::CarSystem::GarageSceneBuilder::Build();
        holder = engine::Object::FindObjectOfType<Zentavo::CarSystem::InstantiatePosHolder>();
        states = engine::Object::FindObjectOfType<AnimationStateController>();
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(states, nullptr);
        // Taps are switched on here explicitly, so a test doesn't depend on the value the asset
        // was loaded with.
        SetTapsAllowed(true);
    }

    static void SetTapsAllowed(bool allowed) {
        // Changes the loaded variables asset itself; the game code reads the switch from there, so
        // the change works on a scene that is already built.
        auto* menu = engine::Resources::Load<Zentavo::Common::MainMenuVariables_SO>();
        menu->IsChangeCarWithClickOnCarAllowed()->Value = allowed;
    }

    // Needs BuildGarage to have set holder; at() throws for an index past the last spot.
    InstantiatePosID* Spot(int index) const { return holder->Spots().at(static_cast<std::size_t>(index)); }

    // A finger put down (or moved) over the middle of a spot's top box, seen from above so no other
    // spot stands in the way.
    void TouchSpot(int index, engine::TouchPhase phase) {
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        // The brain drives the camera from the rig, so left on it would undo the pose set below
        // during the next frame. It stays off for the rest of the test.
        if (auto* brain = camera->gameObject()->GetComponent<engine::CameraBrain>()) {
            brain->SetEnabled(false);
        }
        camera->transform()->SetPosition({0.0f, 40.0f, 0.0f});
        camera->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
        // Pushes the current transforms into the physics world, so the touch is tested against
        // where the boxes are now.
        engine::Physics::SyncTransforms();
        const engine::Transform* box = Spot(index)->boxColliderTop->transform();
        // The box's center is local to its transform, so it is first turned into a world point and
        // then projected to the pixel the finger has to hit.
        const engine::Vector3 point = engine::CameraProjection::WorldToScreenPoint(
            *camera, box->TransformPoint(Spot(index)->boxColliderTop->center));
        // The touch lasts for a single frame. Clearing it afterwards makes the next call a
        // separate touch, even for the same spot.
        touches = {{0, phase, {point.x, point.y}, {}}};
        Steps(1);
        touches.clear();
    }

    Zentavo::CarSystem::InstantiatePosHolder* holder = nullptr;
    AnimationStateController* states = nullptr;
    int placedEvents = 0;
};

TEST_F(GarageSceneTest, CarsStandOnTheSpotsInGarageOrderAndLendThemTheirBoxes) {
    OwnCars(3);
    run->Cars().SetActiveCar(CarAt(0, 1));
    BuildGarage();
    Steps(10);
    // The event comes once for the whole garage, not once per car: three cars, one event.
    EXPECT_EQ(placedEvents, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Spot(i)->InstantiatedCarID(), CarAt(0, i));
        // Asserted, because the next line reads the parent through this pointer.
        ASSERT_NE(Spot(i)->CarTransform(), nullptr);
        EXPECT_EQ(Spot(i)->CarTransform()->parent(), Spot(i)->transform());
    }
    EXPECT_TRUE(Spot(3)->InstantiatedCarID().empty());
    EXPECT_EQ(run->Car(CarAt(0, 2)).RuntimeTransform(), Spot(2)->CarTransform());
    // Each placed car got its picture, kept as a PNG in the data folder.
    for (int i = 0; i < 3; ++i) {
        const auto& car = run->Car(CarAt(0, i));
        EXPECT_NE(car.CarThumbnail(), nullptr) << car.IdText();
        const std::filesystem::path file = car.GetImageSavePath();
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        // Finding the folder's path at position 0 means that the file path begins with it. Both
        // paths are normalized first, so a different spelling of the same folder doesn't matter.
        EXPECT_EQ(file.lexically_normal().string().rfind(dataFolder.path().lexically_normal().string(), 0),
                  0u)
            << file;
    }

    // The boxes are copied a second after the car arrives.
    EXPECT_NE(Spot(0)->boxColliderTop->size, (engine::Vector3{1.5f, 0.5f, 2.0f}));
    // Ten steps of 1/60 second are about 0.17 seconds, too early for the copy. With 70 more it is
    // 80 steps, about 1.33 seconds, and the boxes have the sizes set in RegisterCarModels.
    Steps(70);
    EXPECT_EQ(Spot(0)->boxColliderTop->size, (engine::Vector3{1.5f, 0.5f, 2.0f}));
    EXPECT_EQ(Spot(0)->boxColliderBottom->size, (engine::Vector3{1.9f, 0.9f, 4.3f}));

    // The rig films the active car's spot.
    EXPECT_EQ(states->stateName, "1");
    EXPECT_EQ(states->animator->CurrentStateName(), "1");
    run->Cars().SetActiveCar(CarAt(0, 2));
    // The state is named after the spot's index. It changes within SetActiveCar, with no frame
    // stepped in between.
    EXPECT_EQ(states->animator->CurrentStateName(), "2");
    EXPECT_EQ(states->upgradeCamera->Follow(), Spot(2)->transform());
}

TEST_F(GarageSceneTest, OrbitStartsLeftForTheFirstFourSpotsAndRightAfter) {
    OwnCars(6);
    // The cases lie on both sides of the change: indices 2 and 3 are the last of the first four
    // spots, 4 and 5 the first after them.
    const struct {
        int place;
        float horizontal;
    } cases[] = {{2, -100.0f}, {3, -100.0f}, {4, 100.0f}, {5, 100.0f}};
    run->Cars().SetActiveCar(CarAt(0, 0));
    BuildGarage();
    Steps(5);
    for (const auto& c : cases) {
        run->Cars().SetActiveCar(CarAt(0, c.place));
        // Raises the event by hand so that the orbit is set up again for the new spot without
        // rebuilding the scene.
        CarEvents::AllCarsInGarageAreInstantiated();
        for (engine::VirtualCamera* camera : states->cameraRigStateDrivenCamera->ChildCameras()) {
            if (camera->gameObject()->tag == AnimationStateController::orbitalCameraName) {
                EXPECT_EQ(camera->Orbit()->horizontalAxis.Value, c.horizontal) << "spot " << c.place;
                EXPECT_EQ(camera->Orbit()->verticalAxis.Value, 15.0f);
            }
        }
    }
    // A name counts as an index only when all of it is a number: 3x gives 0, not 3. Names that
    // aren't numbers share the result 0 with the first spot.
    for (const auto& [name, index] :
         std::vector<std::pair<std::string, int>>{{"5", 5}, {"0", 0}, {"Left", 0}, {"3x", 0}}) {
        EXPECT_EQ(AnimationStateController::SpotIndex(name), index) << name;
    }
}

TEST_F(GarageSceneTest, ATapOnAnotherCarMakesItActiveOnlyWhenTapsAreAllowed) {
    OwnCars(3);
    run->Cars().SetActiveCar(CarAt(0, 0));
    BuildGarage();
    // Eighty steps take the scene past the one-second copy of the boxes, so the touches meet boxes
    // of the cars' real size.
    Steps(80);
    int changes = 0;
    // Subscribed after the first car was made active, so that change is not counted.
    CarEvents::OnActiveCarChanged.Subscribe(this,
                                            [&changes](Zentavo::CarSystem::CarDatabase_SO*) { ++changes; });

    TouchSpot(0, engine::TouchPhase::Began);
    EXPECT_EQ(changes, 0) << "the active car's own spot";
    TouchSpot(1, engine::TouchPhase::Moved);
    EXPECT_EQ(changes, 0) << "only the first frame of a touch counts";
    // The same touch is made with the switch off and then on, so the switch alone decides between
    // no change and one.
    SetTapsAllowed(false);
    TouchSpot(1, engine::TouchPhase::Began);
    EXPECT_EQ(changes, 0) << "taps are off during the cinematic";
    SetTapsAllowed(true);
    TouchSpot(1, engine::TouchPhase::Began);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(run->Cars().ActiveCarID(), CarAt(0, 1));
    EXPECT_EQ(states->activeCarTransform.get(), Spot(1)->CarTransform());
}

TEST_F(GarageSceneTest, WithoutAGarageForTheActiveCarThePlacingEndsAtOnce) {
    // A car of the catalogue that no garage holds.
    for (Zentavo::CarSystem::CarDatabase_SO* car : run->Cars().AllCars()) {
        // A negative index means that no garage holds the car.
        if (run->Garage().GetGarageIndexOfCar(car->IdText()) < 0) {
            run->Cars().SetActiveCar(car->IdText());
            break;
        }
    }
    // Confirms the premise of the test: without a garage there is no list of cars to place.
    ASSERT_EQ(run->Garage().GetGarageCarsByActiveCar(), nullptr);
    BuildGarage();
    Steps(2);
    // The placing still announces its end once, so listeners waiting for it get their event even
    // though every spot checked stays empty.
    EXPECT_EQ(placedEvents, 1);
    EXPECT_TRUE(Spot(0)->InstantiatedCarID().empty());
}

TEST(TouchDetectionTest, PinchCountsFromTheSecondTwoFingerFrame) {
    using Zentavo::CarSystem::GarageTouch;
    std::vector<GarageTouch> touches;
    // The source reads the local vector by reference, so each assignment below is what the next
    // DetectTouches sees. It has to be reset before the test ends and the vector is gone.
    Zentavo::CarSystem::GarageTouches::SetSource([&touches] { return touches; });
    Zentavo::CarSystem::TouchDetectionManager detector;
    // Both fingers have the same height and the first stays at x 100, so the gap is exactly the
    // distance between them.
    const auto two = [](float gap) {
        return std::vector<GarageTouch>{{0, engine::TouchPhase::Moved, {100, 100}, {}},
                                        {1, engine::TouchPhase::Moved, {100 + gap, 100}, {}}};
    };
    touches = two(100);
    detector.DetectTouches();
    // The first frame with two fingers has no earlier distance to compare with, so it only sets
    // the starting point of 100.
    EXPECT_FALSE(detector.isTouchZooming);
    EXPECT_EQ(detector.offset, 0.0f);
    touches = two(130);
    detector.DetectTouches();
    EXPECT_TRUE(detector.isTouchZooming);
    EXPECT_FLOAT_EQ(detector.offset, 30.0f);
    touches = two(120);
    detector.DetectTouches();
    // Measured from the frame before, not from the start of the pinch: 130 to 120 gives -10,
    // although the fingers are still wider apart than at first.
    EXPECT_FLOAT_EQ(detector.offset, -10.0f);
    touches = {{0, engine::TouchPhase::Stationary, {100, 100}, {}}};
    detector.DetectTouches();
    EXPECT_EQ(detector.offset, 0.0f);
    // Lifting one finger ends the pinch and clears this flag, so a later pinch starts again from
    // its own first frame.
    EXPECT_FALSE(detector.wasZoomingLastFrame);
    Zentavo::CarSystem::GarageTouches::Reset();
}

} // namespace
