#pragma once

#include "engine/platform/Application.h"
#include "engine/platform/LaunchOptions.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace garagetest {

// A data folder of the test's own for as long as it lives, so pictures the garage keeps never land
// in the user's folder; the launch options are put back afterwards.
class TempDataFolder {
public:
    explicit TempDataFolder(const std::string& name)
        // ctest runs every test in a process of its own, side by side: the process id keeps their
        // folders apart.
        : folder(std::filesystem::temp_directory_path() /
                 ("zentavo-" + name + "-" + std::to_string(static_cast<long>(::getpid())))),
          saved(engine::Application::launchOptions()) {
        std::filesystem::remove_all(folder);
        engine::LaunchOptions options = saved;
        options.dataDir = folder.string();
        engine::Application::Configure(options);
    }
    ~TempDataFolder() {
        engine::Application::Configure(saved);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
    engine::LaunchOptions saved;
};

} // namespace garagetest
