// The garage as the player sees it: the cars wear their saved paint, a drag turns the live orbit
// camera, and left alone the camera starts turning by itself.

#include "GarageTestSupport.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/catalogue/customization/CarCustomizationManager.h"
#include "game/catalogue/customization/ColorCustomizationItemProperties.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/catalogue/garage/GarageSceneBuilder.h"
#include "game/catalogue/garage/InstantiatePosHolder.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"
#include "game/vehicle/templates/RaceCarTemplates.h"

namespace {

using Zentavo::CarSystem::CarCustomizationManager;

// Builds a garage with two owned cars, steps it frame by frame and reads the result where it
// shows: the colour on the active car's body material and the horizontal axis of the live orbit
// camera. The prefabs are registered in SetUp, ahead of any build, so the cars come from the real
// models. Touches and mouse moves take effect in the frames stepped after them, so each input is
// followed by Steps before the axis is read.
class GarageLookTest : public garagetest::GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        // The real car models, painted the way the race cars are.
        Zentavo::Vehicle::RaceCarTemplates::RegisterPrefabs();
    }

    // Finds the spot that holds the active car's ID and also has a car transform; gives null when
    // none does. The object belongs to the garage now standing, so ask again after a rebuild.
    engine::GameObject* ActiveCar() {
        auto* holder = engine::Object::FindObjectOfType<Zentavo::CarSystem::InstantiatePosHolder>();
        for (auto* spot : holder->Spots()) {
            if (spot->InstantiatedCarID() == run->Cars().ActiveCarID() && spot->CarTransform()) {
                return spot->CarTransform()->gameObject();
            }
        }
        return nullptr;
    }

    // Takes the first material whose name starts with "Body" on a renderer object named "Body",
    // inactive ones included. When there is none it records a failure and returns a default
    // colour, so the test ends with a message and not a crash.
    static engine::Color BodyColour(engine::GameObject& car) {
        for (auto* renderer : car.GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (renderer->gameObject()->name == "Body") {
                for (const auto& material : renderer->sharedMaterials()) {
                    if (material && material->name.starts_with("Body")) {
                        return material->GetColor(engine::Shader::PropertyToID("_Color"));
                    }
                }
            }
        }
        ADD_FAILURE() << "no Body material on " << car.name;
        return {};
    }

    // The orbit camera the main camera's brain films through, once the garage has settled on it.
    engine::CameraAxis& LiveHorizontal() {
        engine::Camera* camera = engine::Camera::main();
        auto* brain = camera != nullptr ? camera->gameObject()->GetComponent<engine::CameraBrain>() : nullptr;
        engine::VirtualCamera* live = brain != nullptr ? brain->LiveCamera() : nullptr;
        if (live == nullptr || live->Orbit() == nullptr) {
            ADD_FAILURE() << "no live orbit camera";
            // Static because the caller gets a reference, which must outlive this call.
            static engine::CameraAxis none;
            return none;
        }
        return live->Orbit()->horizontalAxis;
    }

    // The cars are owned and the active one is chosen before Build, so the garage starts with
    // them. The ten frames let the camera settle before a test takes its first reading.
    void BuildSettledGarage() {
        OwnCars(2);
        run->Cars().SetActiveCar(CarAt(0, 0));
        Zentavo::CarSystem::GarageSceneBuilder::Build();
        Steps(10);
    }

    // Reads the colour from the item's data and not from a material, so comparing it with
    // BodyColour checks the painting itself.
    static engine::Color ItemColour(const Zentavo::CarSystem::CustomizationItem& item) {
        const auto* properties = dynamic_cast<const Zentavo::CarSystem::ColorCustomizationItemProperties*>(
            item.GetCustomizationItemProperties());
        return properties->colorAndMaterial.colorSO->color;
    }
};

TEST_F(GarageLookTest, GarageCarWearsItsSavedPaintAndShowsAChangeAtOnce) {
    BuildSettledGarage();
    engine::GameObject* car = ActiveCar();
    ASSERT_NE(car, nullptr);
    auto* appliers = car->GetComponent<CarCustomizationManager>();
    ASSERT_NE(appliers, nullptr);
    const auto* saved = appliers->bodyColor.GetSavedCustomizationItem();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(BodyColour(*car), ItemColour(*saved));

    // Another paint of the car's own list, shown as the customize screen previews it.
    auto* groups =
        Zentavo::CarSystem::CarCustomizationDatabase_SO::GroupsOf(*run->Cars().ActiveCarDatabase());
    ASSERT_NE(groups, nullptr);
    const auto found = groups->find(Zentavo::Common::CustomizationType::BodyColor);
    ASSERT_NE(found, groups->end());
    Zentavo::CarSystem::CustomizationGroup& paints = found->second;
    const Zentavo::CarSystem::CustomizationItem* other = nullptr;
    for (const auto& item : paints.ItemList()) {
        // Compares colours, not IDs: another item of the same colour would pass the checks below
        // without any repainting.
        if (ItemColour(item) != ItemColour(*saved)) {
            other = &item;
            break;
        }
    }
    ASSERT_NE(other, nullptr);
    // No frame is stepped before the next check, so the new paint must be on the material when
    // this call returns.
    appliers->bodyColor.ApplySelectedCustomization(*other);
    EXPECT_EQ(BodyColour(*car), ItemColour(*other));

    // Saved, it is what the car wears when the garage is built again.
    paints.SetSavedItemId(other->IDText());
    // The old garage has to go first; otherwise ActiveCar could find a spot of the old one after
    // the second build.
    engine::Object::DestroyImmediate(engine::GameObject::Find("-GARAGE-"));
    Steps(2);
    Zentavo::CarSystem::GarageSceneBuilder::Build();
    Steps(10);
    // The earlier pointer died with the old garage, so the car is looked up afresh.
    car = ActiveCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(BodyColour(*car), ItemColour(*other));
}

TEST_F(GarageLookTest, DragTurnsTheLiveOrbitCameraAndIdleRotationFollowsAfterItsDelay) {
    engine::Resources::Load<Zentavo::Common::MainMenuVariables_SO>()->IsRotateCameraAllowed()->Value = true;
    BuildSettledGarage();
    // A reference to the live axis, so later reads see its current value, while before is a copy
    // taken now.
    engine::CameraAxis& horizontal = LiveHorizontal();
    const float before = horizontal.Value;
    touches = {{0, engine::TouchPhase::Began, {30.0f, 30.0f}, {}}};
    Steps(1);
    // The finger moves from x 30 to 230 in ten frames, and each delta of 20 matches the change in
    // position.
    for (int i = 0; i < 10; ++i) {
        touches = {{0,
                    engine::TouchPhase::Moved,
                    {30.0f + 20.0f * static_cast<float>(i + 1), 30.0f},
                    {20.0f, 0.0f}}};
        Steps(1);
    }
    touches.clear();
    Steps(1);
    const float dragged = horizontal.Value;
    // Takes the size of the turn only, so the test does not depend on which way a drag turns the
    // camera.
    EXPECT_GT(std::abs(dragged - before), 1.0f);

    // Left alone, the camera stays put until the idle delay has passed, then turns by itself.
    Steps(4 * 60);
    // After 240 quiet frames nothing may have moved, and after 120 more the axis must have dropped
    // by over 0.5. Idle rotation therefore has to start between these two points.
    EXPECT_FLOAT_EQ(horizontal.Value, dragged);
    Steps(2 * 60);
    EXPECT_LT(horizontal.Value, dragged - 0.5f);

    // A touch lets it slow down and stop.
    touches = {{0, engine::TouchPhase::Stationary, {30.0f, 30.0f}, {}}};
    Steps(1);
    touches.clear();
    Steps(2 * 60);
    const float stopped = horizontal.Value;
    // Only about 180 quiet frames have passed since the touch by the end of this step, fewer than
    // the 240 shown above to be still, so idle rotation cannot start again and spoil the
    // comparison.
    Steps(60);
    EXPECT_FLOAT_EQ(horizontal.Value, stopped);
}

TEST_F(GarageLookTest, MouseTurnsTheCameraOnlyWhileItsButtonIsHeld) {
    // With idle rotation off, the mouse is the only thing here that should move the axis.
    engine::Resources::Load<Zentavo::Common::MainMenuVariables_SO>()->IsRotateCameraAllowed()->Value = false;
    engine::Mouse& mouse = engine::Mouse::current() != nullptr
                               ? *engine::Mouse::current()
                               : engine::InputSystem::AddDevice<engine::Mouse>();
    mouse.MoveTo({400.0f, 300.0f});
    BuildSettledGarage();
    engine::CameraAxis& horizontal = LiveHorizontal();
    const float before = horizontal.Value;
    // Moves the pointer from x 425 to 650 in steps of 25, one frame each; the same path is used
    // with the button up and down.
    const auto sweep = [&] {
        for (int i = 1; i <= 10; ++i) {
            mouse.MoveTo({400.0f + 25.0f * static_cast<float>(i), 300.0f});
            Steps(1);
        }
    };
    sweep();
    EXPECT_FLOAT_EQ(horizontal.Value, before);
    mouse.Press(engine::MouseButton::Left);
    // The first sweep left the pointer at 650. It returns to 400 with the button down, and the
    // reading is taken after that frame, so this jump of 250 does not count as part of the second
    // sweep.
    mouse.MoveTo({400.0f, 300.0f});
    Steps(1);
    const float pressed = horizontal.Value;
    sweep();
    mouse.Release(engine::MouseButton::Left);
    EXPECT_GT(std::abs(horizontal.Value - pressed), 1.0f);
}

} // namespace
