#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct LaunchOptionsParse;

// The options the executable was started with. Parsed once in main and handed to Application, which
// resolves folders and the headless mode from them.
struct LaunchOptions {
    bool headless = false;
    std::optional<std::int64_t> frames; // run this many frames, then quit
    bool autoplay = false;
    std::optional<std::int64_t> races; // with --autoplay: stop after this many finished races
    std::string dataDir;               // empty: the usual per-user data folder
    std::string contentDir;            // empty: the content folder found next to the build or the install
    std::optional<std::int32_t> seed;
    std::string screenshotPath;              // in a window: write the last frame here as PNG
    std::optional<std::int64_t> benchFrames; // in a window: run this many frames, print frame times
    bool showHelp = false;
    bool showVersion = false;

    // Reads the arguments after the program name. Both "--frames 10" and "--frames=10" are accepted; a
    // repeated option keeps its last value.
    static LaunchOptionsParse Parse(std::span<const std::string_view> arguments);
    // Reads argv as main receives it; argv[0] is the program name and is skipped.
    static LaunchOptionsParse Parse(int argc, const char* const* argv);
    // The text printed for --help and after a bad command line.
    static std::string_view Usage();
};

// The result of reading a command line: on failure `error` says which option and value were wrong.
struct LaunchOptionsParse {
    LaunchOptions options;
    std::string error;

    bool ok() const { return error.empty(); }
};

} // namespace engine
