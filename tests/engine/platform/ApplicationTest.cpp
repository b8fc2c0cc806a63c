/*
 * Checks how the data folder, the content folder and headless mode are chosen from launch options,
 * environment variables and defaults. The Resolve functions take the environment as a lookup
 * function, so tables of cases can run against FakeEnvironment without touching the process. The
 * later tests go through Application's shared state instead: Configure stores the options, and the
 * path getters then answer from them. The fixture gives each test a temporary folder and resets
 * the configuration afterwards.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using engine::Application;
using engine::ContentLocations;
using engine::LaunchOptions;

namespace {

engine::EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> variables) {
    // The map is captured by value, so the lookup stays valid after the argument is gone. A
    // variable set to an empty string is returned as such and differs from one that is missing;
    // the tables below use both.
    return [variables](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(std::string(name));
        return found != variables.end() ? std::optional(found->second) : std::nullopt;
    };
}

LaunchOptions WithDataDir(std::string dir) {
    LaunchOptions options;
    options.dataDir = std::move(dir);
    return options;
}

LaunchOptions WithContentDir(std::string dir) {
    LaunchOptions options;
    options.contentDir = std::move(dir);
    return options;
}

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "zentavo-app-XXXXXX").string();
        root = mkdtemp(pattern.data());
    }
    void TearDown() override {
        // The configuration is shared by the whole process. Resetting it keeps the next test from
        // starting with a path into the folder removed here.
        Application::Configure({});
        fs::remove_all(root);
    }

    fs::path root;
};

TEST_F(ApplicationTest, DataPathResolution) {
    // Relative folders are resolved against the directory the test runs in, which is known only at
    // run time.
    const std::string cwd = fs::current_path().string();
    struct Case {
        LaunchOptions options;
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // The order is launch option, the program's own variable, XDG_DATA_HOME, then HOME. The first
    // two name the folder itself, while the others are shared places and get a subfolder. Empty
    // values are passed over, trailing slashes dropped and ".." folded away.
    const Case cases[] = {
        {WithDataDir("/opt/d"), {{"ZENTAVO_DATA_DIR", "/env/d"}, {"XDG_DATA_HOME", "/xdg"}}, "/opt/d"},
        {{}, {{"ZENTAVO_DATA_DIR", "/env/d/"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/env/d"},
        {{}, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/zentavo-racing"},
        {{}, {{"XDG_DATA_HOME", "/xdg/"}}, "/xdg/zentavo-racing"},
        {{},
         {{"ZENTAVO_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
         "/home/p/.local/share/zentavo-racing"},
        // A relative XDG_DATA_HOME is not valid and is passed over.
        {{}, {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", "/home/p"}}, "/home/p/.local/share/zentavo-racing"},
        {WithDataDir("saves/../my-saves"), {}, cwd + "/my-saves"},
        {{}, {{"ZENTAVO_DATA_DIR", "rel"}}, cwd + "/rel"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Application::ResolvePersistentDataPath(c.options, FakeEnvironment(c.env)), c.expected)
            << c.expected;
    }
}

TEST_F(ApplicationTest, ContentPathResolution) {
    const fs::path source = root / "src" / "content";
    // Has to exist on disk, because the source folder is chosen by checking for it; the "gone"
    // folder below is deliberately not created.
    fs::create_directories(source);
    const ContentLocations buildTree{source.string(), "share/zentavo-racing/content",
                                     "/usr/local/bin/zentavo-racing"};
    // A relative install folder is taken from the parent of the binary's folder:
    // /opt/zr/bin/zentavo-racing leads to /opt/zr/share. The result is returned even though
    // nothing exists there.
    const ContentLocations installed{(root / "gone").string(), "share/zentavo-racing/content",
                                     "/opt/zr/bin/zentavo-racing"};
    const ContentLocations absoluteInstall{"", "/usr/share/zentavo-racing/content",
                                           "/opt/zr/bin/zentavo-racing"};
    // Installed next to the binary while the checkout it was built from still exists.
    const fs::path prefix = root / "prefix";
    fs::create_directories(prefix / "share" / "zentavo-racing" / "content");
    const ContentLocations installedBesideSource{source.string(), "share/zentavo-racing/content",
                                                 (prefix / "bin" / "zentavo-racing").string()};
    struct Case {
        LaunchOptions options;
        std::map<std::string, std::string> env;
        ContentLocations locations;
        std::string expected;
    };
    // An option beats the variable, and an empty variable counts as unset. With both an installed
    // folder and the source folder present, the installed one wins.
    const Case cases[] = {
        {WithContentDir("/mine"), {{"ZENTAVO_CONTENT_DIR", "/env"}}, buildTree, "/mine"},
        {{}, {{"ZENTAVO_CONTENT_DIR", "/env/content/"}}, buildTree, "/env/content"},
        {{}, {{"ZENTAVO_CONTENT_DIR", ""}}, buildTree, source.string()},
        {{}, {}, installed, "/opt/zr/share/zentavo-racing/content"},
        {{}, {}, absoluteInstall, "/usr/share/zentavo-racing/content"},
        {{}, {}, installedBesideSource, (prefix / "share" / "zentavo-racing" / "content").string()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Application::ResolveContentPath(c.options, FakeEnvironment(c.env), c.locations), c.expected)
            << c.expected;
    }
    // The build's own locations point at this test's executable.
    EXPECT_EQ(fs::path(ContentLocations::OfThisBuild().executablePath).filename(), "test_engine_platform");
}

TEST_F(ApplicationTest, HeadlessWhenAskedOrWithoutADisplay) {
    LaunchOptions headless;
    headless.headless = true;
    struct Case {
        LaunchOptions options;
        std::map<std::string, std::string> env;
        bool expected;
    };
    // One display variable with a value is enough for a window, and an empty one counts as
    // missing. The headless option wins even when both are set.
    const Case cases[] = {
        {{}, {}, true},
        {{}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
        {{}, {{"DISPLAY", ":0"}}, false},
        {{}, {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {headless, {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Application::ResolveHeadless(c.options, FakeEnvironment(c.env)), c.expected);
    }
}

TEST_F(ApplicationTest, DataFolderIsCreatedOnFirstUseAndFollowsConfigure) {
    // Two missing levels, so the parent has to be created along with the folder.
    const fs::path first = root / "nested" / "data";
    Application::Configure(WithDataDir(first.string()));
    // Configure alone must leave the disk untouched; the folder appears when the path is first
    // asked for.
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(Application::persistentDataPath(), first.string());
    EXPECT_TRUE(fs::is_directory(first));

    const fs::path second = root / "other";
    // A second Configure must replace the path already handed out, not leave the first one cached.
    Application::Configure(WithDataDir(second.string()));
    EXPECT_EQ(Application::persistentDataPath(), second.string());
    EXPECT_TRUE(fs::is_directory(second));
}

TEST_F(ApplicationTest, ProcessEnvironmentOverridesFolders) {
    const char* savedContent = std::getenv("ZENTAVO_CONTENT_DIR");
    // The text is copied because the setenv call below may invalidate the pointer that getenv
    // returned.
    const std::optional<std::string> restoreContent =
        savedContent ? std::optional<std::string>(savedContent) : std::nullopt;
    setenv("ZENTAVO_DATA_DIR", (root / "env-data").c_str(), 1);
    setenv("ZENTAVO_CONTENT_DIR", (root / "env-content").c_str(), 1);
    Application::Configure({});
    EXPECT_EQ(Application::persistentDataPath(), (root / "env-data").string());
    EXPECT_EQ(Application::contentPath(), (root / "env-content").string());

    // The variable is still set at this point, so the option has to override it.
    Application::Configure(WithContentDir((root / "flag-content").string()));
    EXPECT_EQ(Application::contentPath(), (root / "flag-content").string());

    // The checks above are EXPECTs, which do not leave the function on failure, so this clean-up
    // is reached and later tests see the old content folder. An earlier value is put back;
    // otherwise the variable is removed, since an empty value would not be the same as unset.
    unsetenv("ZENTAVO_DATA_DIR");
    if (restoreContent) {
        setenv("ZENTAVO_CONTENT_DIR", restoreContent->c_str(), 1);
    } else {
        unsetenv("ZENTAVO_CONTENT_DIR");
    }
}

TEST_F(ApplicationTest, QuitRequestAndIdentity) {
    // The request is a flag shared by the process, so it is cleared first in case something
    // earlier left it set.
    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::isQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::isQuitRequested());
    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::isQuitRequested());

    EXPECT_EQ(Application::platform(), "Linux");
    EXPECT_FALSE(Application::version().empty());
    EXPECT_EQ(Application::targetFrameRate(), -1);
}

} // namespace
