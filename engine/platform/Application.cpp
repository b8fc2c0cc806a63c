/*
 * Works out where the running game keeps player data and finds its content, whether it runs
 * without a window, and holds the quit request and target frame rate. Configure stores the launch
 * options in one shared state; the two path getters resolve on first use under its mutex and keep
 * the result until the next Configure. The Resolve functions choose from their arguments, the
 * environment lookup and the file system without reading that state. The quit request and frame
 * rate are separate atomics outside the mutex.
 */
#include "engine/platform/Application.h"

#include "engine/Version.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#ifndef ZENTAVO_SOURCE_CONTENT_DIR
#define ZENTAVO_SOURCE_CONTENT_DIR ""
#endif
#ifndef ZENTAVO_INSTALL_CONTENT_SUBDIR
#define ZENTAVO_INSTALL_CONTENT_SUBDIR "share/zentavo-racing/content"
#endif

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr std::string_view kFolderName = "zentavo-racing";

// An empty optional means the path has not been resolved since the last Configure.
struct State {
    std::mutex mutex;
    LaunchOptions options;
    std::optional<std::string> dataPath;
    std::optional<std::string> contentPath;
};

State& TheState() {
    static State state;
    return state;
}

std::atomic<bool> quitRequested{false};
std::atomic<int> frameRateTarget{-1};

// An empty variable counts as unset, so a blank HOME or ZENTAVO_DATA_DIR falls through to the next
// choice instead of yielding an empty path.
std::optional<std::string> NonEmpty(const EnvironmentLookup& env, std::string_view name) {
    std::optional<std::string> value = env(name);
    if (value && value->empty()) {
        return std::nullopt;
    }
    return value;
}

// Absolute, with "." and ".." folded and no trailing separator, so "<path>/Name" always reads right.
std::string Tidy(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) {
        absolute = path;
    }
    std::string text = absolute.lexically_normal().string();
    // lexically_normal keeps a trailing separator, so /srv/data/ would stay as it is without this
    // loop. The size test leaves the root / intact.
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

std::string HomeFolder(const EnvironmentLookup& env) {
    if (const auto home = NonEmpty(env, "HOME")) {
        return *home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 with found still null when the user has no entry, hence the extra
    // tests. pw_dir may point into buffer, and the returned string copies it before buffer goes
    // away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return ".";
}

bool IsFolder(const std::string& path) {
    // With an error_code, is_directory returns false for a path it cannot examine rather than
    // throwing.
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

} // namespace

ContentLocations ContentLocations::OfThisBuild() {
    ContentLocations locations;
    locations.sourceContentDir = ZENTAVO_SOURCE_CONTENT_DIR;
    locations.installContentSubdir = ZENTAVO_INSTALL_CONTENT_SUBDIR;
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        locations.executablePath = executable.string();
    }
    return locations;
}

void Application::Configure(const LaunchOptions& options) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    state.options = options;
    // Resetting destroys the cached strings, so references the path getters returned earlier must
    // not be used past this call.
    state.dataPath.reset();
    state.contentPath.reset();
}

const LaunchOptions& Application::launchOptions() {
    return TheState().options;
}

const std::string& Application::persistentDataPath() {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    if (!state.dataPath) {
        // The mutex is held here and is not recursive, so resolving must not call back into the
        // path getters.
        state.dataPath = ResolvePersistentDataPath(state.options, ProcessEnvironment());
        // A folder that cannot be made shows up as a clear error on the first write into it.
        std::error_code ignored;
        fs::create_directories(*state.dataPath, ignored);
    }
    return *state.dataPath;
}

const std::string& Application::contentPath() {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    if (!state.contentPath) {
        state.contentPath =
            ResolveContentPath(state.options, ProcessEnvironment(), ContentLocations::OfThisBuild());
    }
    return *state.contentPath;
}

bool Application::isHeadless() {
    // Unlike the paths this is not cached: the answer is worked out again on each call.
    return ResolveHeadless(launchOptions(), ProcessEnvironment());
}

void Application::Quit() {
    quitRequested.store(true);
}

bool Application::isQuitRequested() {
    return quitRequested.load();
}

void Application::ClearQuitRequest() {
    quitRequested.store(false);
}

int Application::targetFrameRate() {
    return frameRateTarget.load();
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    frameRateTarget.store(framesPerSecond);
}

std::string_view Application::platform() {
    return "Linux";
}

std::string_view Application::version() {
    return EngineVersion();
}

EnvironmentLookup Application::ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // getenv needs a terminated string, which a string_view does not promise, hence the
        // temporary.
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
    };
}

std::string Application::ResolvePersistentDataPath(const LaunchOptions& options,
                                                   const EnvironmentLookup& env) {
    if (!options.dataDir.empty()) {
        return Tidy(options.dataDir);
    }
    if (const auto dataDir = NonEmpty(env, "ZENTAVO_DATA_DIR")) {
        return Tidy(*dataDir);
    }
    // A relative XDG_DATA_HOME is invalid by the XDG rules and must be ignored.
    if (const auto xdg = NonEmpty(env, "XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
        return Tidy(fs::path(*xdg) / kFolderName);
    }
    return Tidy(fs::path(HomeFolder(env)) / ".local" / "share" / kFolderName);
}

std::string Application::ResolveContentPath(const LaunchOptions& options, const EnvironmentLookup& env,
                                            const ContentLocations& locations) {
    if (!options.contentDir.empty()) {
        return Tidy(options.contentDir);
    }
    if (const auto contentDir = NonEmpty(env, "ZENTAVO_CONTENT_DIR")) {
        return Tidy(*contentDir);
    }
    // An installed copy next to the binary wins over the source tree, so an installed game never
    // reads the checkout it was built from.
    const fs::path subdir = locations.installContentSubdir;
    fs::path installed = subdir;
    if (!subdir.is_absolute() && !locations.executablePath.empty()) {
        // The two parent_path calls drop the file name and then its folder:
        // /opt/game/bin/zentavo-racing with share/zentavo-racing/content gives
        // /opt/game/share/zentavo-racing/content. With no known executable a relative subdir stays
        // relative, and Tidy takes it from the working directory.
        installed = fs::path(locations.executablePath).parent_path().parent_path() / subdir;
    }
    // The installed path is also the answer when neither folder exists, so callers may get a path
    // that is not there.
    if (IsFolder(installed.string()) || !IsFolder(locations.sourceContentDir)) {
        return Tidy(installed);
    }
    return Tidy(locations.sourceContentDir);
}

bool Application::ResolveHeadless(const LaunchOptions& options, const EnvironmentLookup& env) {
    return options.headless || (!NonEmpty(env, "DISPLAY") && !NonEmpty(env, "WAYLAND_DISPLAY"));
}

} // namespace engine
