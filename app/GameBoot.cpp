#include "app/GameBoot.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/modules/EngineModules.h"
#include "engine/platform/Application.h"
#include "engine/random/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/shell/GameStartup.h"

#include <chrono>
#include <string>

namespace app {

namespace {

int SeedFromClock() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<int>(ticks & 0x7fffffff);
}

} // namespace

bool GameBoot::Boot(const engine::LaunchOptions& options) {
    engine::EngineModules::Install();
    engine::Random::InitState(options.seed.value_or(SeedFromClock()));

    std::string storeError;
    if (!engine::PlayerPrefs::OpenDefaultStore(&storeError)) {
        engine::Debug::LogWarning("Progress will not be kept: " + storeError);
    }
    engine::Debug::Log("Data folder: " + engine::Application::persistentDataPath());
    engine::Debug::Log("Content folder: " + engine::Application::contentPath());

    Zentavo::Managers::GameStartup::Boot();
    return true;
}

void GameBoot::Shutdown() {
    Zentavo::Managers::GameStartup::Shutdown();
    engine::Engine::Reset();
    engine::PlayerPrefs::SetStore(nullptr);
}

} // namespace app
