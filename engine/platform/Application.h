#pragma once

#include "engine/platform/LaunchOptions.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Application: what the running program knows about its surroundings.
//
// The executable parses its command line into LaunchOptions and hands them to Configure before anything
// else asks for a folder. From then on the game reads:
//   - persistentDataPath: the per-user folder for saves, thumbnails and logs. --data-dir wins, then
//     ZENTAVO_DATA_DIR, then $XDG_DATA_HOME/zentavo-racing, then ~/.local/share/zentavo-racing. The folder
//     is created the first time it is asked for.
//   - contentPath: the folder of designer data. --content-dir wins, then ZENTAVO_CONTENT_DIR, then the
//     source tree's content/ when running from a build tree, then the installed copy next to the binary.
//   - isHeadless: no window, either asked for or because no display exists.
// Paths come back as text without a trailing separator, so callers append "/Name".
//
// The Resolve* functions do the same work without touching the process state, for tests and tools.

namespace engine {

// Reads one environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// Where a content folder may be, besides what the user names.
struct ContentLocations {
    std::string sourceContentDir;     // the source tree's content/, used when it exists
    std::string installContentSubdir; // relative to the executable's prefix, or absolute
    std::string executablePath;

    // The locations of this build: the compiled-in folders and /proc/self/exe.
    static ContentLocations OfThisBuild();
};

// The running program's folders, modes and quit request.
class Application {
public:
    // Keeps the options and forgets any folder resolved before.
    static void Configure(const LaunchOptions& options);
    static const LaunchOptions& launchOptions();

    static const std::string& persistentDataPath();
    static const std::string& contentPath();
    static bool isHeadless();

    // Asks the frame loop to stop after the current frame; safe from a signal handler.
    static void Quit();
    static bool isQuitRequested();
    static void ClearQuitRequest();

    // The frame rate the window front end aims for; -1 lets it run as the display allows.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static std::string_view platform();
    static std::string_view version();

    static EnvironmentLookup ProcessEnvironment();
    static std::string ResolvePersistentDataPath(const LaunchOptions& options, const EnvironmentLookup& env);
    static std::string ResolveContentPath(const LaunchOptions& options, const EnvironmentLookup& env,
                                          const ContentLocations& locations);
    static bool ResolveHeadless(const LaunchOptions& options, const EnvironmentLookup& env);
};

} // namespace engine
