/*
 * Turns the command line into LaunchOptions or a message about the first argument that does not
 * fit. Parse wraps the arguments in a Parser, whose Run loop reads one option at a time; each
 * option is split at an inline value, matched by name, then stored by SetFlag or SetValue. Inside
 * the parser an empty string means success and any other string is the error to show. Arguments
 * are handled as views, and text that has to outlast parsing is copied into the options.
 */
#include "engine/platform/LaunchOptions.h"

#include <charconv>
#include <limits>
#include <vector>

namespace engine {

namespace {

// Accepts the text only if from_chars consumes all of it: "12" and "-5" pass, while "12abc", "+5",
// " 5" and the empty text do not. A number too large for Integer sets error and is refused too.
template <typename Integer> std::optional<Integer> ParseWhole(std::string_view text) {
    Integer value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Splits "--name=value" into its two halves; a plain "--name" has no inline value.
struct SplitOption {
    std::string_view name;
    std::optional<std::string_view> inlineValue;
};

// Cuts at the first equals sign, so "--data-dir=/a=b" gives the value "/a=b". "--seed=" gives an
// empty inline value, which differs from having none. Single-dash arguments are not split, so
// "-h=1" ends up as an unknown option.
SplitOption Split(std::string_view argument) {
    const size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string_view::npos) {
        return {argument, std::nullopt};
    }
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

class Parser {
public:
    explicit Parser(std::span<const std::string_view> arguments) : arguments(arguments) {}

    LaunchOptionsParse Run() {
        LaunchOptionsParse result;
        // Options read before a failing argument stay set in the result. --help does not end the
        // loop, so a bad argument after it is still reported.
        while (next < arguments.size() && result.ok()) {
            result.error = ReadOne(result.options);
        }
        return result;
    }

private:
    std::string ReadOne(LaunchOptions& options) {
        const SplitOption option = Split(arguments[next++]);
        const std::string_view name = option.name;
        // SetFlag and SetValue each end in a catch-all branch that relies on these two name lists.
        // A name added here without its own branch there would be stored as showHelp or
        // contentDir.
        if (name == "--headless" || name == "--autoplay" || name == "--help" || name == "-h" ||
            name == "--version") {
            if (option.inlineValue) {
                return std::string(name) + " takes no value";
            }
            SetFlag(options, name);
            return {};
        }
        if (name == "--frames" || name == "--seed" || name == "--data-dir" || name == "--content-dir" ||
            name == "--screenshot" || name == "--bench-frames" || name == "--races") {
            std::string_view value;
            if (std::string error = TakeValue(option, value); !error.empty()) {
                return error;
            }
            return SetValue(options, name, value);
        }
        if (name.starts_with("-")) {
            return "unknown option " + Quoted(name) + " (see --help)";
        }
        return "unexpected argument " + Quoted(name) + " (see --help)";
    }

    std::string TakeValue(const SplitOption& option, std::string_view& value) {
        if (option.inlineValue) {
            value = *option.inlineValue;
            return {};
        }
        if (next >= arguments.size()) {
            return std::string(option.name) + " needs a value";
        }
        // The next argument is taken whatever it looks like, which lets "--seed -5" work;
        // "--frames --headless" therefore fails on the number rather than on a missing value.
        value = arguments[next++];
        return {};
    }

    static void SetFlag(LaunchOptions& options, std::string_view name) {
        if (name == "--headless") {
            options.headless = true;
        } else if (name == "--autoplay") {
            options.autoplay = true;
        } else if (name == "--version") {
            options.showVersion = true;
        } else {
            options.showHelp = true;
        }
    }

    // Checks the value before storing it, so a refused one leaves its option untouched. A repeated
    // option overwrites the earlier one: "--seed 1 --seed 2" leaves 2.
    static std::string SetValue(LaunchOptions& options, std::string_view name, std::string_view value) {
        if (name == "--frames") {
            const auto frames = ParseWhole<std::int64_t>(value);
            // Zero frames is accepted here, while --races and --bench-frames start at 1.
            if (!frames || *frames < 0) {
                return "--frames needs a whole number of frames (0 or more), got " + Quoted(value);
            }
            options.frames = frames;
        } else if (name == "--races") {
            const auto races = ParseWhole<std::int64_t>(value);
            if (!races || *races < 1) {
                return "--races needs a whole number of races (1 or more), got " + Quoted(value);
            }
            options.races = races;
        } else if (name == "--bench-frames") {
            const auto frames = ParseWhole<std::int64_t>(value);
            if (!frames || *frames < 1) {
                return "--bench-frames needs a whole number of frames (1 or more), got " + Quoted(value);
            }
            options.benchFrames = frames;
        } else if (name == "--seed") {
            // Parsing straight into 32 bits makes the range check part of the parse: 2147483647
            // passes and 2147483648 is refused.
            const auto seed = ParseWhole<std::int32_t>(value);
            if (!seed) {
                return "--seed needs a whole number from " +
                       std::to_string(std::numeric_limits<std::int32_t>::min()) + " to " +
                       std::to_string(std::numeric_limits<std::int32_t>::max()) + ", got " + Quoted(value);
            }
            options.seed = seed;
        } else if (name == "--screenshot") {
            if (value.empty()) {
                return "--screenshot needs a file name, got an empty value";
            }
            options.screenshotPath = std::string(value);
        } else if (value.empty()) {
            return std::string(name) + " needs a folder, got an empty value";
        } else if (name == "--data-dir") {
            options.dataDir = std::string(value);
        } else {
            options.contentDir = std::string(value);
        }
        return {};
    }

    std::span<const std::string_view> arguments;
    // Index of the first unread argument. ReadOne moves it past the option, and TakeValue moves it
    // once more when the value is a separate argument.
    size_t next = 0;
};

} // namespace

LaunchOptionsParse LaunchOptions::Parse(std::span<const std::string_view> arguments) {
    return Parser(arguments).Run();
}

LaunchOptionsParse LaunchOptions::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> arguments;
    // Starts at 1 because argv[0] is the program name.
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return Parse(arguments);
}

// This text is kept by hand apart from the name lists in ReadOne, so a new option needs a line
// here as well.
std::string_view LaunchOptions::Usage() {
    return "Usage: zentavo-racing [options]\n"
           "  --headless         run without a window (also the default when no display exists)\n"
           "  --frames N         run N frames, then quit\n"
           "  --autoplay         let a scripted player walk the menus and drive races\n"
           "  --races N          with --autoplay: stop after N finished races\n"
           "  --data-dir DIR     keep saves and other player data in DIR\n"
           "  --content-dir DIR  read the game's content from DIR\n"
           "  --seed N           seed the shared random generator with N\n"
           "  --screenshot FILE  in a window: write the last frame as a PNG file (with --frames)\n"
           "  --bench-frames N   in a window: run N frames, print frame-time percentiles, quit\n"
           "  --version          print the version and quit\n"
           "  -h, --help         print this help and quit\n";
}

} // namespace engine
