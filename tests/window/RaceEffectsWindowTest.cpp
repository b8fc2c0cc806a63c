// Races in the window, under a real display (xvfb-run in CI): after a drag race's launch burnout
// the player's driven wheels smoke, and the smoke is in the picture; a street race with the trail
// setting on shows its road guide as a line along the road.

#include "race/RaceTestWorld.h"

#include "app/SceneDresser.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/frontend/WindowFrontEnd.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/LineRenderer.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/SettingsVariablesHolder_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/vehicle/components/CarParticleSystem.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace Zentavo;

// Plays whole races inside a real window at a fixed sixtieth of a second per step, and judges an
// effect by comparing a picture with it against one without it. LoadRace fills the shared race
// holder and requests the racing scene, then WindowFrames carries the game forward until the
// effect appears or a frame limit runs out. Each test then takes a picture with Redraw, switches
// the effect off, takes a second one and works on pixel counts. Redraw itself does not step the
// game, which keeps the two pictures comparable.
constexpr float FrameSeconds = 1.0f / 60.0f;

class RaceEffectsWindowTest : public RaceTestWorld {
protected:
    void SetUp() override {
        // Checked before any other set-up, so a machine without a display reports a skip instead
        // of a window that failed to open.
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display; run under xvfb-run";
        }
        RaceTestWorld::SetUp();
        // The process id in the name keeps test processes that run at the same time from
        // overwriting each other's pictures.
        folder = std::filesystem::temp_directory_path() / ("zentavo-burnout-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::WindowSettings settings;
        settings.vsync = false;
        std::string error;
        window = engine::WindowFrontEnd::Open(settings, &error);
        ASSERT_NE(window, nullptr) << error;
        InGameSystem::RacingSceneBuilder::Register();
    }

    // Also runs after a skipped SetUp, when the window is null and the folder is an empty path;
    // the exists check then keeps the copy loop from iterating a directory that is not there. The
    // copies have to be made before remove_all deletes the originals.
    void TearDown() override {
        window.reset();
        app::SceneDresser::Reset();
        if (const char* keep = std::getenv("ZENTAVO_WINDOW_TEST_SHOTS");
            keep != nullptr && std::filesystem::exists(folder)) {
            std::filesystem::create_directories(keep);
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                std::filesystem::copy_file(entry.path(),
                                           std::filesystem::path(keep) / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        std::filesystem::remove_all(folder);
        RaceTestWorld::TearDown();
    }

    // Dressing comes before the step, so objects created during a step are picked up at the start
    // of the next pass, after the frame in which they first exist has been presented.
    void WindowFrames(int count) {
        for (int i = 0; i < count; ++i) {
            window->PumpEvents();
            app::SceneDresser::DressNewObjects();
            engine::Engine::Step(FrameSeconds);
            window->Present(FrameSeconds);
        }
    }

    // The frame as it stands, drawn again without stepping the game, decoded (rows from the top).
    engine::DecodedImage Redraw(const std::string& name) {
        const std::filesystem::path path = folder / name;
        engine::RenderBackend& backend = engine::Graphics::backend();
        // The cameras are rendered by hand because Engine::Step is left out here; stepping would
        // move the cars and the smoke between two pictures meant to show the same moment.
        backend.BeginFrame();
        engine::Graphics::RenderAllCameras();
        backend.EndFrame();
        // The request goes in before Present, because it applies to the next frame shown.
        window->CaptureNextFrame(path.string());
        window->Present(FrameSeconds);
        // EXPECT is used because a fatal ASSERT returns without a value, which does not compile in
        // a method that returns an image.
        EXPECT_TRUE(window->captured()) << window->captureError();
        std::ifstream file(path, std::ios::binary);
        // The extra parentheses around the first iterator keep this line from being parsed as a
        // function declaration.
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
        // A file that cannot be decoded yields an image without pixels, so a pixel count over it
        // is zero.
        return engine::ImageCodec::Decode(bytes).value_or(engine::DecodedImage{});
    }

    // The category list and the track are taken from the race itself, so a test names just the
    // race and the car. The holder is filled before the scene is requested, and the smoke test
    // later finds the player's car through the same holder.
    void LoadRace(const char* raceName, const char* carName) {
        InGameSystem::ActiveRaceVariablesHolder_SO* holder =
            InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
        auto* race = Load<CarSystem::Race_SO>(raceName);
        ASSERT_NE(race, nullptr);
        holder->SetSelectedRaceCategoryListHolder(race->RaceCategoryListHolder());
        holder->SetRaceSo(race);
        holder->SetTrackSo(race->Track());
        holder->SetSelectedCarDatabase(Load<CarSystem::CarDatabase_SO>(carName));
        engine::SceneManager::LoadScene(std::string(InGameSystem::RacingSceneBuilder::SceneName));
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::WindowFrontEnd> window;
};

TEST_F(RaceEffectsWindowTest, TheLaunchBurnoutSmokeIsInThePicture) {
    int starts = 0;
    int burnouts = 0;
    // The handlers write to the counters by reference. The subscriptions are declared after the
    // counters and so are destroyed before them.
    auto started = InGameSystem::Events::EventManager::OnRaceStarted.SubscribeScoped([&] { ++starts; });
    auto burnout = InGameSystem::Events::EventManager::OnBurnoutBeforeRace.SubscribeScoped(
        [&](Common::RaceType, bool) { ++burnouts; });
    LoadRace("Race_E_Drag_Series_0", "Car_GTR_DRAG");
    InGameSystem::ActiveRaceVariablesHolder_SO* holder = InGameSystem::RacingSceneBuilder::ActiveRaceHolder();
    // On the grid the player holds the throttle, which starts the drag's pre-timer.
    for (int i = 0; i < 2400 && starts == 0; ++i) {
        // At most 2400 frames are played, which is 40 seconds of game time.
        WindowFrames(1);
        if (engine::Keyboard* keyboard = engine::Keyboard::current();
            keyboard != nullptr && !keyboard->GetKey(engine::Key::UpArrow).isPressed()) {
            keyboard->Press(engine::Key::UpArrow);
        }
    }
    // Fails with 0 when the frame limit ran out, and with 2 or more if the event fired repeatedly
    // within the last frame.
    ASSERT_EQ(starts, 1) << "the drag race starts";
    EXPECT_GE(burnouts, 1) << "the launch asked for the burnout";

    // The player's smoke puffs while the launch lasts.
    engine::Transform* player = holder->SelectedCarDatabase()->RuntimeTransform();
    ASSERT_NE(player, nullptr);
    // Builds a fresh list on each call, because the set of active puffs can change with every
    // step.
    auto smokingPuffs = [&] {
        std::vector<engine::GameObject*> puffs;
        for (engine::Transform* child : player->GetComponentsInChildren<engine::Transform>(false)) {
            if (child->gameObject()->name == "Smoke Puff" && child->gameObject()->activeInHierarchy()) {
                puffs.push_back(child->gameObject());
            }
        }
        return puffs;
    };
    for (int i = 0; i < 60 && smokingPuffs().empty(); ++i) {
        WindowFrames(1);
    }
    // A further 0.2 seconds after the first puff gives the smoke time to build up; the list is
    // then taken again, so that it matches the frame about to be drawn.
    WindowFrames(12);
    const std::vector<engine::GameObject*> puffs = smokingPuffs();
    ASSERT_FALSE(puffs.empty()) << "the driven wheels smoke after the launch";

    const engine::DecodedImage smoky = Redraw("burnout.png");
    // The same stored list is hidden and shown again. No step runs in between, so the puffs are
    // the one thing the test changes between the pictures.
    for (engine::GameObject* puff : puffs) {
        puff->SetActive(false);
    }
    const engine::DecodedImage clear = Redraw("burnout-without-smoke.png");
    for (engine::GameObject* puff : puffs) {
        puff->SetActive(true);
    }
    // The loop below indexes both images with one counter, so the sizes must match. Two failed
    // captures would match at zero pixels, hence the second check.
    ASSERT_EQ(smoky.pixels.size(), clear.pixels.size());
    ASSERT_FALSE(smoky.pixels.empty());
    // Smoke pixels: whiter and greyer where the puffs hang than the same picture without them.
    int smokePixels = 0;
    for (std::size_t i = 0; i < smoky.pixels.size(); ++i) {
        const engine::Color32 a = smoky.pixels[i];
        const engine::Color32 b = clear.pixels[i];
        const int spread = std::max({a.r, a.g, a.b}) - std::min({a.r, a.g, a.b});
        // Over a background of (90, 90, 90), sum 270, a pixel of (120, 118, 115) has sum 353 and
        // spread 5, so it counts. A flame-like (200, 90, 80) is brighter too, but its spread of
        // 120 rules it out.
        smokePixels += (a.r + a.g + a.b) > (b.r + b.g + b.b) + 30 && spread < 40;
    }
    EXPECT_GT(smokePixels, 400) << "the smoke shows in the picture";
}

TEST_F(RaceEffectsWindowTest, TheStreetRacesRoadGuideIsALineAlongTheRoad) {
    Common::BoolVariable* trail =
        Common::GlobalVariablesHolder_SO::Instance().GetSettingsVariablesHolder()->IsTrailEnabled();
    ASSERT_NE(trail, nullptr);
    // Set before the race is loaded, so the setting is already on when the scene comes up.
    trail->Value = true;
    LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET");
    // Gives null both when the object is absent and when it has no line renderer, so the wait loop
    // can call it from the first frame.
    auto guideLine = [] {
        engine::GameObject* line = engine::GameObject::Find("Road Guide Line");
        return line != nullptr ? line->GetComponent<engine::LineRenderer>() : nullptr;
    };
    for (int i = 0; i < 600 && (guideLine() == nullptr || !guideLine()->isActiveAndEnabled()); ++i) {
        WindowFrames(1);
    }
    engine::LineRenderer* line = guideLine();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isActiveAndEnabled()) << "the trail setting is on";
    EXPECT_GT(line->positions.size(), 10u) << "it follows the road";
    WindowFrames(30);
    const engine::Color32 guide = engine::Color32::FromColor(line->startColor);
    auto guidePixels = [&](const engine::DecodedImage& image) {
        int count = 0;
        for (const engine::Color32 p : image.pixels) {
            // Only green is compared with the line's own colour; the other bounds are fixed and
            // pick out cyan tones. With a guide green of 200, (60, 180, 220) counts, while a grey
            // (150, 150, 160) fails on red.
            count += p.b > 150 && p.g > 120 && p.r < 120 && std::abs(p.g - guide.g) < 90;
        }
        return count;
    };
    const int shown = guidePixels(Redraw("road-guide.png"));

    // The trail toggle of the settings switches it off.
    InGameSystem::Events::EventManager::RoadGuideSet(false);
    WindowFrames(1);
    // The pointer from before the switch is still used, so the renderer is expected to be
    // disabled, not destroyed.
    EXPECT_FALSE(line->enabled());
    const int hidden = guidePixels(Redraw("road-guide-off.png"));
    // Other cyan pixels in the scene appear in both counts, so the second picture serves as the
    // baseline: with 300 hidden, at least 801 must be shown.
    EXPECT_GT(shown, hidden + 500) << "the guide lies on the road in the picture";
}

} // namespace
