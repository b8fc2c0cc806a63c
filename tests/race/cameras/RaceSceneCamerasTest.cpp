#include "race/RaceTestWorld.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/race/cameras/Layer_Based_Culling.h"
#include "game/race/cinematic/CinematicController.h"
#include "engine/audio/AudioSource.h"
#include "game/vehicle/cameras/KARVO_Camera.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Zentavo;
using InGameSystem::RacingSceneBuilder;

namespace {

// A race of each type loaded as the race button loads it, watched through the main camera.
class RaceSceneCamerasTest : public RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        ASSERT_NE(CarSystem::AllCarsDatabase_SO::Instance(), nullptr);
        RacingSceneBuilder::Register();
    }

    void LoadRace(const char* raceName, const char* carName) {
        InGameSystem::ActiveRaceVariablesHolder_SO* holder = RacingSceneBuilder::ActiveRaceHolder();
        CarSystem::Race_SO* race = Load<CarSystem::Race_SO>(raceName);
        holder->SetRaceSo(race);
        holder->SetTrackSo(race->Track());
        holder->SetSelectedCarDatabase(Load<CarSystem::CarDatabase_SO>(carName));
        engine::SceneManager::LoadScene(std::string(RacingSceneBuilder::SceneName));
    }

    static std::string LiveCameraName() {
        engine::Camera* main = engine::Camera::main();
        const engine::CameraBrain* brain =
            main != nullptr ? main->gameObject()->GetComponent<engine::CameraBrain>() : nullptr;
        const engine::VirtualCamera* live = brain != nullptr ? brain->LiveCamera() : nullptr;
        return live != nullptr ? live->gameObject()->name : std::string("<none>");
    }
};

// The opening film shows its cameras until its start signal starts the race; then the race type's
// rig takes over with its first view.
TEST_F(RaceSceneCamerasTest, TheFilmStartsTheRaceAndHandsOverToTheRaceRig) {
    struct Case {
        const char* race;
        const char* car;
        std::vector<std::string> filmed;
        const char* rigView;
    };
    for (const Case& c : {Case{"Race_A_Career_0",
                               "Car_GTR_STREET",
                               {"Chase", "City Fly-in", "Rival Pan", "Burnout Wheel", "Grid Chase", "Chase"},
                               "Chase"},
                          Case{"Race_A_Drift_Series_0",
                               "Car_GTR_DRIFT",
                               {"Chase", "Course Crane", "Wheel Smoke", "Rear Low", "Start Chase", "Chase"},
                               "Chase"}}) {
        SCOPED_TRACE(c.race);
        engine::Engine::Reset();
        ClearHubs();
        RacingSceneBuilder::Register();
        int started = 0;
        auto counting = InGameSystem::Events::EventManager::OnRaceStarted.SubscribeScoped([&] { ++started; });
        LoadRace(c.race, c.car);
        // The views shown before the start, each once in the order they came.
        std::vector<std::string> filmed;
        for (int frame = 0; frame < 1000 && started == 0; ++frame) {
            Frames(1);
            if (filmed.empty() || filmed.back() != LiveCameraName()) {
                filmed.push_back(LiveCameraName());
            }
        }
        EXPECT_EQ(started, 1);
        EXPECT_EQ(filmed, c.filmed);
        Frames(60);
        EXPECT_EQ(LiveCameraName(), c.rigView);
        EXPECT_EQ(started, 1) << "the race starts once";
    }
}

// The kit's player camera rides along in the race scene: it takes the player's car and chases it
// with its lens off while the rigs film, the kit's camera event switches the lens on, and the
// track's camera-mode requests are still answered by the race rig's view switcher.
TEST_F(RaceSceneCamerasTest, TheKitCameraChasesThePlayersCarWithItsLensOffUntilAskedFor) {
    using RaceEvents = InGameSystem::Events::EventManager;
    int started = 0;
    auto counting = RaceEvents::OnRaceStarted.SubscribeScoped([&] { ++started; });
    LoadRace("Race_A_Career_0", "Car_GTR_STREET");
    for (int frame = 0; frame < 1000 && started == 0; ++frame) {
        Frames(1);
    }
    ASSERT_EQ(started, 1);
    Frames(120);

    auto* kitCamera = engine::Object::FindObjectOfType<KARVO_Camera>();
    ASSERT_NE(kitCamera, nullptr);
    const KARVO_CarControllerV3* car = kitCamera->playerCar.get();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->gameObject()->CompareTag("Player"));
    EXPECT_LT(engine::Vector3::Distance(kitCamera->transform()->position(), car->transform()->position()),
              15.0f);
    EXPECT_FALSE(kitCamera->ActualCamera()->enabled());
    const engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_NE(main, kitCamera->ActualCamera());

    const std::string rigView = LiveCameraName();
    EXPECT_EQ(RaceEvents::ChangeKarvoCameraMode(rigView), std::optional<std::string>(rigView))
        << "the rig's switcher answers with its own view";

    RaceEvents::ActivateKarvoCamera(true);
    EXPECT_TRUE(kitCamera->ActualCamera()->enabled());
    RaceEvents::ActivateKarvoCamera(false);
    EXPECT_FALSE(kitCamera->ActualCamera()->enabled());
}

// The main camera draws the road, the foliage and the near, middle and far props to distances of
// their own, and every other layer out to its far clip plane.
TEST_F(RaceSceneCamerasTest, TheMainCameraCullsItsSceneryLayersByDistance) {
    using Culling = InGameSystem::Layer_Based_Culling;
    LoadRace("Race_A_Career_0", "Car_GTR_STREET");
    Frames(2);
    const engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    const std::vector<int> layers = {Culling::RoadLayer, Culling::FoliageLayer, Culling::NearLayer,
                                     Culling::MidLayer, Culling::FarLayer};
    for (int layer = 0; layer < 32; ++layer) {
        const bool culled = std::find(layers.begin(), layers.end(), layer) != layers.end();
        const float distance = main->layerCullDistances[static_cast<std::size_t>(layer)];
        if (culled) {
            EXPECT_GT(distance, 0.0f) << "layer " << layer;
            EXPECT_LT(distance, main->farClipPlane) << "layer " << layer;
        } else {
            EXPECT_EQ(distance, 0.0f) << "layer " << layer;
        }
    }
    EXPECT_LT(main->layerCullDistances[Culling::NearLayer], main->layerCullDistances[Culling::MidLayer]);
    EXPECT_LT(main->layerCullDistances[Culling::MidLayer], main->layerCullDistances[Culling::FarLayer]);
}

// Each race type's opening film has its start sound, and the street film plays it.
TEST_F(RaceSceneCamerasTest, TheOpeningFilmPlaysItsStartSound) {
    LoadRace("Race_A_Career_0", "Car_GTR_STREET");
    bool playing = false;
    for (int frame = 0; frame < 600 && !playing; ++frame) {
        Frames(1);
        for (const auto* film : engine::Object::FindObjectsOfType<InGameSystem::CinematicController>()) {
            playing = playing || (film->raceStartAudioSource.get() != nullptr &&
                                  film->raceStartAudioSource->isPlaying());
        }
    }
    EXPECT_TRUE(playing);
    const auto films = engine::Object::FindObjectsOfType<InGameSystem::CinematicController>(true);
    ASSERT_EQ(films.size(), 3u);
    for (const auto* film : films) {
        ASSERT_NE(film->raceStartAudioSource.get(), nullptr) << film->gameObject()->name;
        EXPECT_NE(film->raceStartAudioSource->clip(), nullptr) << film->gameObject()->name;
    }
}

} // namespace
