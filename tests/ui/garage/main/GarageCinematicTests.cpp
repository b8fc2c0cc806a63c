// The garage left alone: after a while a cinematic films the active car with the UI hidden, one
// cinematic after another, until a touch brings back the UI and the orbit camera where it was; and
// each customization shows the car from its own place.

#include "GarageTestSupport.h"

#include "engine/assets/ContentJsonReader.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/garage/GarageSceneBuilder.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"

#include <cmath>
#include <set>

namespace {

constexpr int FramesPerSecond = 60;

class GarageCinematicTest : public garagetest::GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        menu = engine::Resources::Load<Zentavo::Common::MainMenuVariables_SO>();
        for (auto* flag : {menu->IsRotateCameraAllowed(), menu->IsCinematicAllowed(),
                           menu->IsChangeCarWithClickOnCarAllowed()}) {
            flag->Value = true;
        }
        // The shell's UI, which a cinematic hides.
        ui = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        OwnCars(2);
        run->Cars().SetActiveCar(CarAt(0, 0));
        Zentavo::CarSystem::GarageSceneBuilder::Build();
        Steps(10);
    }

    static engine::VirtualCamera* Live() {
        engine::Camera* camera = engine::Camera::main();
        auto* brain = camera != nullptr ? camera->gameObject()->GetComponent<engine::CameraBrain>() : nullptr;
        return brain != nullptr ? brain->LiveCamera() : nullptr;
    }

    static bool IsOrbit(const engine::VirtualCamera* camera) {
        return camera != nullptr && camera->gameObject()->tag == "OrbitalCamera";
    }

    void TouchOnce() {
        touches = {{0, engine::TouchPhase::Began, {30.0f, 30.0f}, {}}};
        Steps(1);
        touches.clear();
        Steps(1);
    }

    Zentavo::Common::MainMenuVariables_SO* menu = nullptr;
    engine::Canvas* ui = nullptr;
};

TEST_F(GarageCinematicTest, IdleGaragePlaysCinematicsUntilATouchBringsBackTheUIAndTheOrbit) {
    engine::VirtualCamera* orbit = Live();
    ASSERT_TRUE(IsOrbit(orbit));
    // Stopped turning, so the cinematic starts from a known orbit position.
    menu->IsRotateCameraAllowed()->Value = false;
    orbit->Orbit()->horizontalAxis.Value = 42.0f;
    orbit->Orbit()->verticalAxis.Value = 0.7f;

    Steps(19 * FramesPerSecond);
    EXPECT_EQ(Live(), orbit);
    EXPECT_TRUE(ui->enabled());

    // Past the idle time the cinematic cameras take over, several of them, and when one
    // cinematic ends the next goes on without a glimpse of the orbit camera.
    std::set<std::string> filmedBy;
    bool orbitSeen = false;
    Steps(FramesPerSecond + 10);
    for (int frame = 0; frame < 30 * FramesPerSecond; ++frame) {
        Steps(1);
        engine::VirtualCamera* live = Live();
        ASSERT_NE(live, nullptr);
        orbitSeen = orbitSeen || IsOrbit(live);
        filmedBy.insert(live->gameObject()->name);
    }
    EXPECT_FALSE(orbitSeen);
    EXPECT_GE(filmedBy.size(), 4u);
    EXPECT_FALSE(ui->enabled());
    EXPECT_FALSE(menu->IsChangeCarWithClickOnCarAllowed()->Value);

    TouchOnce();
    EXPECT_EQ(Live(), orbit);
    EXPECT_TRUE(ui->enabled());
    EXPECT_TRUE(menu->IsChangeCarWithClickOnCarAllowed()->Value);
    EXPECT_FLOAT_EQ(orbit->Orbit()->horizontalAxis.Value, 42.0f);
    EXPECT_FLOAT_EQ(orbit->Orbit()->verticalAxis.Value, 0.7f);
}

TEST_F(GarageCinematicTest, IdleRotationTurnsAgainAfterATouchEndsTheCinematic) {
    engine::VirtualCamera* orbit = Live();
    ASSERT_TRUE(IsOrbit(orbit));
    Steps(22 * FramesPerSecond);
    ASSERT_FALSE(IsOrbit(Live()));
    // No turning of the orbit camera while the cinematic films.
    const float during = orbit->Orbit()->horizontalAxis.Value;
    Steps(2 * FramesPerSecond);
    EXPECT_FLOAT_EQ(orbit->Orbit()->horizontalAxis.Value, during);

    TouchOnce();
    ASSERT_EQ(Live(), orbit);
    // It slows to a stop, then turns again once the garage has been quiet for the idle delay.
    Steps(3 * FramesPerSecond);
    const float settled = orbit->Orbit()->horizontalAxis.Value;
    Steps(6 * FramesPerSecond);
    EXPECT_LT(orbit->Orbit()->horizontalAxis.Value, settled - 0.5f);
    EXPECT_TRUE(IsOrbit(Live()));
}

TEST_F(GarageCinematicTest, LeavingTheGarageDuringACinematicBringsBackTheUI) {
    Steps(22 * FramesPerSecond);
    ASSERT_FALSE(IsOrbit(Live()));
    ASSERT_FALSE(ui->enabled());
    engine::Object::DestroyImmediate(engine::GameObject::Find("-GARAGE-"));
    Steps(1);
    EXPECT_TRUE(ui->enabled());
    EXPECT_TRUE(menu->IsChangeCarWithClickOnCarAllowed()->Value);
}

TEST_F(GarageCinematicTest, EachCustomizationStatePutsTheCameraAtItsOwnValues) {
    const std::string path = engine::Application::contentPath() + "/" +
                             std::string(Zentavo::CarSystem::GarageSceneBuilder::LayoutFileName);
    const nlohmann::json views = engine::ReadContentJsonFile(path).at("customizationCamera").at("views");
    for (const auto type :
         {Zentavo::Common::CustomizationType::BodyColor, Zentavo::Common::CustomizationType::Rim,
          Zentavo::Common::CustomizationType::RimColor, Zentavo::Common::CustomizationType::Spoiler,
          Zentavo::Common::CustomizationType::Caliper, Zentavo::Common::CustomizationType::Window,
          Zentavo::Common::CustomizationType::Decal, Zentavo::Common::CustomizationType::Camber,
          Zentavo::Common::CustomizationType::Neon}) {
        const std::string name(Zentavo::Common::EnumName(type));
        SCOPED_TRACE(name);
        Zentavo::CarSystem::EventManager::SetSelectedCustomizationFromMenuForCamera(type);
        Steps(5);
        auto* camera = dynamic_cast<engine::FreeLookCamera*>(Live());
        ASSERT_NE(camera, nullptr);
        const nlohmann::json& view = views.at(name);
        EXPECT_FLOAT_EQ(camera->xAxis.Value, view.at("x").get<float>());
        EXPECT_FLOAT_EQ(camera->yAxis.Value, view.at("y").get<float>());
        EXPECT_FLOAT_EQ(camera->lens.fieldOfView, view.at("fieldOfView").get<float>());
        Zentavo::CarSystem::EventManager::CustomizationBackButtonClicked();
        Steps(5);
        EXPECT_TRUE(IsOrbit(Live()));
    }
}

} // namespace
