/*
 * Covers what is seen and heard of a car: brake light, wheel levels of detail, smoke and skid
 * marks, and audio fades. Each test builds a small object tree, drives it through an input
 * variable, a scene flag or a static event, and reads back materials, renderers, switches or
 * recorded calls. The graphics quality and the kit settings are shared objects that outlive a
 * test, so their fixture saves and restores them. The brake input belongs to the fixture instead,
 * and the light controller is given a pointer to it.
 */
#include "vehicle/components/ComponentsFixture.h"

#include "engine/log/LogCapture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/SettingsVariablesHolder_SO.h"
#include "game/vehicle/components/CarLightController.h"
#include "game/vehicle/components/CarParticleSystem.h"
#include "game/vehicle/components/CarWheelsLODSystem.h"
#include "game/vehicle/components/LODGroup.h"
#include "game/vehicle/components/PlayerCarAudioControllerComponent.h"
#include "game/vehicle/components/SettingsChanged_KARVOWheelSlipAsphalt.h"
#include "game/vehicle/components/SettingsChanged_SkidMarks.h"
#include "game/vehicle/components/SettingsChanged_Smoke.h"
#include "game/vehicle/kit/KARVO_Settings.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <memory>
#include <utility>

using namespace Zentavo;
using InGameSystem::CarLightController;
using InGameSystem::CarWheelsLODSystem;

namespace {

std::shared_ptr<engine::Material> NewMaterial(const char* name) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    material->name = name;
    return material;
}

// A car whose brake-light renderer shares its materials with another car's.
class BrakeLightTest : public ComponentsTest {
protected:
    // Builds the car by hand instead of through Assemble, because the lamp and the material index
    // must be on the holder before activation. The index picks a slot of {paint, light}: 1 is the
    // light, 2 lies past the end. Call variables.EnsureVariables() first, as both tests do.
    CarLightController& LitCar(int materialIndex) {
        engine::GameObject& car = InactiveCar();
        lamp = engine::GameObject::Create("Lamp", car.transform())->AddComponent<engine::MeshRenderer>();
        lamp->SetSharedMaterials({paint, light});
        auto* holder = car.AddComponent<InGameSystem::CarReferenceHolderOnCarPrefab>();
        holder->brakeLightMeshRenderer = lamp;
        holder->brakeLightMaterialIndex = materialIndex;
        auto* controller = car.AddComponent<CarLightController>();
        controller->brakeLightOffIntensity = 0.2f;
        controller->brakeLightOnIntensity = 3.0f;
        controller->SetActiveCarKarvoVariables(&variables);
        holder->carComponents = {controller};
        auto* manager = car.AddComponent<InGameSystem::CarComponentManager>();
        manager->carReferenceHolder = holder;
        car.SetActive(true);
        return *controller;
    }
    // Reads slot 1 through the renderer and not through light, because a working controller puts
    // the car's own material in that slot.
    float Intensity() const { return lamp->sharedMaterials()[1]->GetFloat(CarLightController::_Intensity()); }

    std::shared_ptr<engine::Material> paint = NewMaterial("Paint");
    std::shared_ptr<engine::Material> light = NewMaterial("Light");
    engine::MeshRenderer* lamp = nullptr;
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO variables;
};

} // namespace

TEST_F(BrakeLightTest, BrakeLightFollowsBrakeInputOnTheCarsOwnMaterial) {
    variables.EnsureVariables();
    CarLightController& controller = LitCar(1);
    // The light is on straight after activation, before the test has called UpdateInit. The first
    // case, with brake 0, therefore has to switch it off.
    EXPECT_TRUE(controller.isBrakeLightOn);
    EXPECT_FLOAT_EQ(Intensity(), 3.0f);
    // Only the brake light slot is replaced by a material of the car's own; the paint stays
    // shared. The shared light must never gain the intensity property, or other cars using it
    // would light up too.
    EXPECT_NE(lamp->sharedMaterials()[1], light);
    EXPECT_EQ(lamp->sharedMaterials()[0], paint);
    EXPECT_FALSE(light->HasProperty(CarLightController::_Intensity()));

    // The light comes on above 0.1 and not at it: 0.1 stays dark while 0.11 lights. The last case
    // drops from 1.0 to 0.05 to check that it also goes out again.
    const std::vector<std::pair<float, bool>> cases = {
        {0.0f, false}, {0.1f, false}, {0.11f, true}, {1.0f, true}, {0.05f, false}};
    for (const auto& [brake, lit] : cases) {
        variables.BrakeInput().Value = brake;
        // One direct update is enough for the controller to pick up the new brake value, with no
        // engine step in between.
        controller.UpdateInit(Step);
        EXPECT_EQ(controller.isBrakeLightOn, lit) << "brake " << brake;
        EXPECT_FLOAT_EQ(Intensity(), lit ? 3.0f : 0.2f) << "brake " << brake;
    }
}

TEST_F(BrakeLightTest, MissingBrakeLightMaterialIsLoggedAndLeavesTheCarAlone) {
    variables.EnsureVariables();
    // The capture must exist before LitCar, since the error is logged while the car is being
    // activated.
    engine::LogCapture log;
    CarLightController& controller = LitCar(2);
    EXPECT_TRUE(log.Contains("brake light material 2", engine::LogLevel::Error));
    EXPECT_EQ(controller.brakeLightMaterial, nullptr);
    // With no material to write to, an update must still run and keep the on/off flag right, here
    // from brake 0 to false.
    variables.BrakeInput().Value = 0.0f;
    controller.UpdateInit(Step);
    EXPECT_FALSE(controller.isBrakeLightOn);
    // Both slots still hold the shared materials, so a failed lookup must not leave copies on the
    // renderer.
    EXPECT_EQ(lamp->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{paint, light}));
}

TEST_F(ComponentsTest, WheelLevelsOfDetailShowChildRenderersLongerInTheMainMenu) {
    struct Case {
        bool mainMenu;
        int children;
        std::vector<float> heights;
    };
    // Level i takes child i and a height that depends on the scene. A level without a child falls
    // back to 0.1 and an empty renderer list: one child outside the menu gives 0.03 for level 0
    // and 0.1 for level 1.
    const std::vector<Case> cases = {{false, 2, {0.03f, 0.00075f}},
                                     {true, 2, {0.05f, 0.01f}},
                                     {false, 1, {0.03f, 0.1f}},
                                     {false, 0, {0.1f, 0.1f}}};
    for (const Case& c : cases) {
        // Set before the wheel is made, so the flag is already in force whenever the component
        // chooses its heights.
        SetScene(false, c.mainMenu);
        engine::GameObject* wheel = engine::GameObject::Create("Wheel");
        // Placed away from the origin so that the check on the bounds centre can tell the wheel's
        // position from a default of zero.
        wheel->transform()->SetPosition({2.0f, 0.0f, 0.0f});
        std::vector<engine::MeshRenderer*> meshes;
        for (int i = 0; i < c.children; ++i) {
            meshes.push_back(
                engine::GameObject::Create("Mesh", wheel->transform())->AddComponent<engine::MeshRenderer>());
        }
        auto* group = wheel->AddComponent<InGameSystem::LODGroup>();
        wheel->AddComponent<CarWheelsLODSystem>();
        // One step lets the components start, which is when the levels are filled in.
        Steps(1);

        const auto& lods = group->GetLODs();
        // There are two levels even for a wheel with no children; the loop below indexes heights
        // and meshes by level and depends on it.
        ASSERT_EQ(lods.size(), 2u);
        for (std::size_t i = 0; i < lods.size(); ++i) {
            EXPECT_FLOAT_EQ(lods[i].screenRelativeTransitionHeight, c.heights[i]) << "level " << i;
            const bool hasMesh = static_cast<int>(i) < c.children;
            ASSERT_EQ(lods[i].renderers.size(), hasMesh ? 1u : 0u);
            if (hasMesh) {
                EXPECT_EQ(lods[i].renderers[0].get(), meshes[i]);
            }
        }
        EXPECT_NEAR(group->bounds().center.x, 2.0f, 1e-4f);
        // Without children the bounds still sit at the wheel but have no size.
        EXPECT_EQ(group->bounds().size().x > 0.0f, c.children > 0);
    }
}

namespace {

// The kit's effect switches as the graphics quality sets them; the quality is put back after.
class SettingsListenersTest : public ComponentsTest {
protected:
    void SetUp() override {
        ComponentsTest::SetUp();
        kitSettings = KARVO_Settings::Instance();
        ASSERT_NE(kitSettings, nullptr);
        savedQuality = Quality().GetQualitySettings();
        savedSkidmarks = kitSettings->dontUseSkidmarks;
        savedParticles = kitSettings->dontUseAnyParticleEffects;
    }
    void TearDown() override {
        // The quality goes back without raising SettingsChanged, so the two kit switches are
        // restored by hand below.
        Quality().SetQualitySettings(savedQuality);
        kitSettings->dontUseSkidmarks = savedSkidmarks;
        kitSettings->dontUseAnyParticleEffects = savedParticles;
        ComponentsTest::TearDown();
    }
    static Common::SettingsVariablesHolder_SO& Quality() { return *Globals().GetSettingsVariablesHolder(); }
    // The value is stored before the event is raised, so a listener sees the new quality whether
    // it reads the holder or the event's argument.
    static void ChangeQuality(Common::QualitySettings quality) {
        Quality().SetQualitySettings(quality);
        Common::EventManager::SettingsChanged(static_cast<int>(quality));
    }

    KARVO_Settings* kitSettings = nullptr;
    Common::QualitySettings savedQuality = Common::QualitySettings::MEDIUM;
    bool savedSkidmarks = false;
    bool savedParticles = false;
};

} // namespace

TEST_F(SettingsListenersTest, SmokeAndSkidMarksFollowTheGraphicsQuality) {
    // Set before the listeners exist, so High has to be applied by their start and not by an
    // event.
    Quality().SetQualitySettings(Common::QualitySettings::HIGH);
    engine::GameObject* wheelSmoke = engine::GameObject::Create("Wheel Smoke");
    auto* asphaltSmoke = wheelSmoke->AddComponent<InGameSystem::CarParticleSystem>();
    wheelSmoke->AddComponent<KARVOTranslator::SettingsChanged_KARVOWheelSlipAsphalt>();
    wheelSmoke->AddComponent<KARVOTranslator::SettingsChanged_SkidMarks>();
    engine::GameObject* exhaust = engine::GameObject::Create("Exhaust");
    // The particles sit on a child because the smoke listener works on the child's active flag,
    // unlike the wheel smoke, whose emission is switched on its own particle system.
    engine::GameObject* puff = engine::GameObject::Create("Puff", exhaust->transform());
    puff->AddComponent<InGameSystem::CarParticleSystem>();
    exhaust->AddComponent<KARVOTranslator::SettingsChanged_Smoke>();
    Steps(1);

    struct Case {
        Common::QualitySettings quality;
        bool smoke;
        // Low expects 40, the rate left over from High, because it only turns emission off; Medium
        // then sets 20. The cases therefore have to run in this order.
        float rate;
        bool skidmarks;
    };
    // High's values apply at start; Low has neither smoke nor skid marks.
    const std::vector<Case> cases = {{Common::QualitySettings::HIGH, true, 40.0f, true},
                                     {Common::QualitySettings::LOW, false, 40.0f, false},
                                     {Common::QualitySettings::MEDIUM, true, 20.0f, true}};
    for (const Case& c : cases) {
        // High was applied during the step above, so its case raises no event and checks the start
        // values alone.
        if (c.quality != Common::QualitySettings::HIGH) {
            ChangeQuality(c.quality);
        }
        SCOPED_TRACE(static_cast<int>(c.quality));
        EXPECT_EQ(asphaltSmoke->emissionEnabled, c.smoke);
        // The kit's switches are worded as "don't use", hence the negation.
        EXPECT_EQ(kitSettings->dontUseAnyParticleEffects, !c.smoke);
        EXPECT_FLOAT_EQ(asphaltSmoke->rateOverTime, c.rate);
        EXPECT_EQ(puff->activeSelf(), c.smoke);
        EXPECT_EQ(kitSettings->dontUseSkidmarks, !c.skidmarks);
    }
}

TEST_F(ComponentsTest, PlayerCarAudioFadesWithPauseAndRaceEnd) {
    SetScene(true, false);
    std::vector<std::pair<bool, float>> fades;
    InGameSystem::EventManager::OnFadeCarMasterAudio.Subscribe(
        &fades, [&fades](bool fadeOut, float seconds) { fades.emplace_back(fadeOut, seconds); });
    engine::GameObject& car = InactiveCar();
    auto* audio = car.AddComponent<InGameSystem::PlayerCarAudioControllerComponent>();
    // Activating the car causes the first recorded fade, {false, 0.4}, before any pause.
    Assemble(car, {audio});

    Common::EventManager::PauseGame(true);
    Common::EventManager::PauseGame(false);
    InGameSystem::Events::EventManager::RaceEnd();
    // A switched-off car must stop listening: the pause and resume that follow add nothing to the
    // list.
    car.SetActive(false);
    Common::EventManager::PauseGame(true);
    Common::EventManager::PauseGame(false);

    // In order: activation fades in, pause fades out, resume fades in, each over 0.4 seconds, and
    // the end of the race fades out over 2 seconds.
    const std::vector<std::pair<bool, float>> expected = {
        {false, 0.4f}, {true, 0.4f}, {false, 0.4f}, {true, 2.0f}};
    EXPECT_EQ(fades, expected);
}
