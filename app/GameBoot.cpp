#include "app/GameBoot.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/modules/EngineModules.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/random/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/save/SaveManager.h"
#include "game/services/OutsideServicesSetup.h"
#include "game/shell/GameStartup.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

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
    // Under a launch seed the game's later reseeds from the clock repeat from run to run too.
    engine::Random::SetLaunchSeed(options.seed);

    // Until the window shows notices in a popup, every notice for the player is printed once as it comes.
    static const char noticePrinter = 0;
    engine::PlayerNotices::Posted().Unsubscribe(&noticePrinter);
    engine::PlayerNotices::Posted().Subscribe(&noticePrinter, [](const std::string& notice) {
        std::fprintf(stderr, "[Notice] %s\n", notice.c_str());
        std::fflush(stderr);
    });
    // A store that keeps nothing is logged and told to the player by PlayerPrefs itself.
    engine::PlayerPrefs::OpenDefaultStore();
    engine::Debug::Log("Data folder: " + engine::Application::persistentDataPath());
    engine::Debug::Log("Content folder: " + engine::Application::contentPath());

    // Content the saved progress depends on must be whole before anything reads or writes a save.
    Zentavo::Managers::GameStartup::RegisterAll();
    const std::vector<std::string> problems = Zentavo::SaveSystem::SaveManager::StartupContentProblems();
    if (!problems.empty()) {
        std::string message = "The game cannot start: content it needs is broken (no progress was touched):";
        for (const std::string& problem : problems) {
            message += "\n  " + problem;
        }
        engine::Debug::LogError(message);
        return false;
    }

    // The backend, the device id and the services settings live in the data folder.
    Zentavo::ThirdParty::OutsideServicesSetup::UseDataFolder(engine::Application::persistentDataPath());
    Zentavo::Managers::GameStartup::Boot();
    return true;
}

void GameBoot::Shutdown() {
    Zentavo::Managers::GameStartup::Shutdown();
    engine::Engine::Reset();
    engine::PlayerPrefs::SetStore(nullptr);
}

} // namespace app
