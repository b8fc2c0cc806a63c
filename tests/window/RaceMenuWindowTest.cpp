// The race menus as a player sees them in the window: the map of categories and a category's view,
// each kept as a screenshot (ZENTAVO_WINDOW_TEST_SHOTS names a folder to keep them in).

#include "app/SceneDresser.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/frontend/WindowFrontEnd.h"
#include "engine/localization/Localization.h"
#include "engine/modules/EngineModules.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIMessages.h"
#include "engine/ui/UIPopup.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/shell/GameStartup.h"
#include "game/shell/ui/SceneStateController.h"
#include "game/shell/ui/UIEventManager.h"
#include "tests/ConsentApproved.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

constexpr float Frame = 1.0f / 60.0f;

class RaceMenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display; run under xvfb-run";
        }
        setenv("ZENTAVO_NTP_HOST", "", 1);
        folder =
            std::filesystem::temp_directory_path() / ("zentavo-racemenu-shots-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::EngineModules::Install();
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryKeyValueStore>());
        engine::WindowSettings settings;
        settings.vsync = false;
        std::string error;
        window = engine::WindowFrontEnd::Open(settings, &error);
        ASSERT_NE(window, nullptr) << error;
        ASSERT_TRUE(engine::Localization::LoadContent());
        testsupport::ApproveConsent();
        Zentavo::Managers::GameStartup::Boot();
    }

    void TearDown() override {
        window.reset();
        app::SceneDresser::Reset();
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::UIMessages::ClearAllListeners();
        engine::UIPopup::ClearTemplates();
        Zentavo::UI::EventManager::ClearAllListeners();
        Zentavo::UI::SceneStateController::ClearAllListeners();
        Zentavo::Common::EventManager::ClearAllListeners();
        engine::PlayerPrefs::SetStore(nullptr);
        if (const char* keep = std::getenv("ZENTAVO_WINDOW_TEST_SHOTS"); keep != nullptr && !folder.empty()) {
            std::filesystem::create_directories(keep);
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                std::filesystem::copy_file(entry.path(),
                                           std::filesystem::path(keep) / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        std::filesystem::remove_all(folder);
    }

    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            window->PumpEvents();
            app::SceneDresser::DressNewObjects();
            engine::Engine::Step(Frame);
            window->Present(Frame);
        }
        return done();
    }

    // A screenshot of the next frame; its pixels, or none.
    std::optional<engine::DecodedImage> Capture(const std::string& name) {
        const std::filesystem::path path = folder / name;
        window->CaptureNextFrame(path.string());
        StepUntil([] { return false; }, 1);
        std::ifstream file(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
        return engine::ImageCodec::Decode(bytes);
    }

    // The share of pixels of the picture near the house's primary action colour (the amber buttons).
    static float AmberShare(const engine::DecodedImage& image) {
        int amber = 0;
        for (const auto& p : image.pixels) {
            amber += std::abs(p.r - 255) < 24 && std::abs(p.g - 179) < 24 && p.b < 40;
        }
        return image.pixels.empty() ? 0.0f
                                    : static_cast<float>(amber) / static_cast<float>(image.pixels.size());
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::WindowFrontEnd> window;
};

TEST_F(RaceMenuWindowTest, TheMapAndACategoryViewDrawInTheWindow) {
    const auto in = [](const char* scene) { return engine::SceneManager::GetActiveScene().name() == scene; };
    ASSERT_TRUE(StepUntil(
        [&] { return in("Main_Menu") && engine::UIDriver::Find("Canvas/MainMenuView/Race"); }, 900));
    ASSERT_TRUE(StepUntil(
        [] {
            return engine::UIDriver::Click("Canvas/MainMenuView/Race") == engine::UIDriver::Result::Pressed;
        },
        300));
    const std::string street = "Canvas/MapView/Categories/Viewport/Content/RaceList_E_Street_Series";
    ASSERT_TRUE(StepUntil([&] { return in("Map_3D") && engine::UIDriver::IsShown(street); }, 900));
    StepUntil([] { return false; }, 30);
    const auto map = Capture("racemenu-map.png");
    ASSERT_TRUE(map.has_value());

    ASSERT_EQ(engine::UIDriver::Click(street), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(
        StepUntil([] { return engine::UIDriver::IsShown("Canvas/RaceCategoryView/RaceButton"); }, 120));
    StepUntil([] { return false; }, 30);
    const auto category = Capture("racemenu-category.png");
    ASSERT_TRUE(category.has_value());
    // The category view carries the big amber race button; the map has none of that size.
    EXPECT_GT(AmberShare(*category), 0.02f);
    EXPECT_GT(AmberShare(*category), AmberShare(*map));
}

} // namespace
