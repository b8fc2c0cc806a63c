/*
 * Gives shell tests a fresh engine with an in-memory preference store and a temporary data folder,
 * then empties the shared listener hubs and restores the launch options. The application is
 * configured with the folder before the modules are installed and the engine is reset. Tests
 * advance time by hand: StepUntil runs frames until a condition holds, and CountOf counts matching
 * texts such as log lines. The engine state and the hubs are process-wide, so a derived fixture
 * that overrides SetUp or TearDown must call the base version too.
 */
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogCapture.h"
#include "engine/modules/EngineModules.h"
#include "engine/platform/Application.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UIMessages.h"
#include "engine/ui/UIPopup.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/shell/GameStartup.h"
#include "game/shell/ui/SceneStateController.h"
#include "game/shell/ui/UIEventManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace shelltest {

constexpr float Frame = 1.0f / 60.0f;

// A clean engine on an in-memory store with no network time, and a fresh data folder of the test's
// own (what the game writes there never reaches the user's folder); every hub emptied afterwards.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so this must be a writable array;
        // afterwards it holds the name of the folder that was created.
        char pattern[] = "/tmp/zentavo-shell-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dataFolder = pattern;
        savedOptions = engine::Application::launchOptions();
        // Only the copy gets the new data folder; savedOptions keeps the values that TearDown puts
        // back.
        engine::LaunchOptions options = savedOptions;
        options.dataDir = dataFolder;
        engine::Application::Configure(options);
        setenv("ZENTAVO_NTP_HOST", "", 1);
        engine::EngineModules::Install();
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryKeyValueStore>());
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::UIMessages::ClearAllListeners();
        engine::UIPopup::ClearTemplates();
        Zentavo::UI::EventManager::ClearAllListeners();
        Zentavo::UI::SceneStateController::ClearAllListeners();
        Zentavo::Common::EventManager::ClearAllListeners();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Application::Configure(savedOptions);
        std::error_code ignored;
        // The error_code overload reports a failed removal through its argument instead of
        // throwing.
        std::filesystem::remove_all(dataFolder, ignored);
    }

    // Steps frames until done answers true; false when maxFrames pass first.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        // The condition is tested before each step, so one that already holds costs no frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            engine::Engine::Step(Frame);
        }
        // One more test after the last step: with maxFrames 10, the engine steps at most 10 times
        // and the condition is tested up to 11 times.
        return done();
    }

    static int CountOf(const std::vector<std::string>& texts, const std::string& text) {
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    std::string dataFolder;
    engine::LaunchOptions savedOptions;
};

} // namespace shelltest
