#pragma once

// The whole game booted in a real window (xvfb-run in CI) on an empty store, for screenshots of its
// screens as a player sees them. ZENTAVO_WINDOW_TEST_SHOTS names a folder to keep the pictures in.

#include "app/SceneDresser.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/frontend/WindowFrontEnd.h"
#include "engine/localization/Localization.h"
#include "engine/modules/EngineModules.h"
#include "engine/render/Graphics.h"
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
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace windowtest {

class BootedWindowTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display; run under xvfb-run";
        }
        setenv("ZENTAVO_NTP_HOST", "", 1);
        folder =
            std::filesystem::temp_directory_path() / ("zentavo-booted-shots-" + std::to_string(::getpid()));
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

    // One frame as the executable runs it; `beforeFrame` is the scripted player's turn, if any.
    void OneFrame(const std::function<void()>& beforeFrame = {},
                  const std::function<void()>& afterFrame = {}) {
        window->PumpEvents();
        if (beforeFrame) {
            beforeFrame();
        }
        app::SceneDresser::DressNewObjects();
        engine::Engine::Step(Frame);
        if (afterFrame) {
            afterFrame();
        }
        window->Present(Frame);
    }

    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            OneFrame();
        }
        return done();
    }

    void Frames(int count) {
        StepUntil([] { return false; }, count);
    }

    static bool In(const char* scene) { return engine::SceneManager::GetActiveScene().name() == scene; }

    // A screenshot of the next frame, kept under `name`; its pixels, or none.
    std::optional<engine::DecodedImage> Capture(const std::string& name) {
        window->CaptureNextFrame((folder / name).string());
        OneFrame();
        return Read(name);
    }

    // The frame as it stands drawn again without stepping the game, as a screenshot under `name`.
    std::optional<engine::DecodedImage> Redraw(const std::string& name) {
        engine::RenderBackend& backend = engine::Graphics::backend();
        backend.BeginFrame();
        engine::Graphics::RenderAllCameras();
        backend.EndFrame();
        window->CaptureNextFrame((folder / name).string());
        window->Present(Frame);
        return Read(name);
    }

    // How many pixels the UI object at `path` covers in the frame as it stands: the frame drawn
    // again with it hidden, compared with `shown`. -1 when there is no such object.
    int PixelsOf(const std::string& path, const engine::DecodedImage& shown) {
        engine::GameObject* object = engine::UIDriver::Find(path);
        if (object == nullptr) {
            return -1;
        }
        object->SetActive(false);
        const std::string name = "without.png";
        const std::optional<engine::DecodedImage> hidden = Redraw(name);
        object->SetActive(true);
        std::filesystem::remove(folder / name);
        if (!hidden.has_value() || hidden->pixels.size() != shown.pixels.size()) {
            return 0;
        }
        int changed = 0;
        for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
            const auto& a = shown.pixels[i];
            const auto& b = hidden->pixels[i];
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 45;
        }
        return changed;
    }

    // The share of pixels near the house's primary action colour (the amber buttons).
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

private:
    std::optional<engine::DecodedImage> Read(const std::string& name) {
        EXPECT_TRUE(window->captured()) << window->captureError();
        std::ifstream file(folder / name, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
        return engine::ImageCodec::Decode(bytes);
    }
};

} // namespace windowtest
