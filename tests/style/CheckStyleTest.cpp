/*
 * Runs the scripts/check-style script as a child process on small fixture trees and checks its
 * exit status and its report. CheckFixture builds the command, gathers what is printed and hands
 * both back as an Outcome, which the tests compare with what each tree should give. Nothing is
 * kept between runs, so the order of the tests does not matter.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The source tree: the parent of its content folder.
const std::filesystem::path SourceRoot = std::filesystem::path(ZENTAVO_SOURCE_CONTENT_DIR).parent_path();

struct Outcome {
    // Stays -1 when the pipe cannot be opened or the shell does not exit normally; real exit
    // statuses run from 0 to 255, so the two cannot be confused.
    int status = -1;
    std::string output;
};

// Runs the style check on one fixture tree under tests/style/fixtures.
Outcome CheckFixture(const std::string& fixture) {
    // Single quotes keep a path with spaces in one argument, and 2>&1 is needed because popen
    // reads standard output only.
    const std::string command = "'" + (SourceRoot / "scripts" / "check-style").string() + "' --root '" +
                                (SourceRoot / "tests" / "style" / "fixtures" / fixture).string() + "' 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return outcome;
    }
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        outcome.output += buffer.data();
    }
    const int raw = pclose(pipe);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}

} // namespace

TEST(CheckStyleTest, ATreeThatKeepsTheRulesPasses) {
    const Outcome outcome = CheckFixture("clean");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST(CheckStyleTest, EachBrokenRuleFailsAndNamesTheFile) {
    struct Case {
        const char* fixture;
        std::vector<std::string> named;
        const char* rule;
    };
    const Case cases[] = {
        {"unformatted", {"engine/core/Messy.h"}, "not formatted"},
        {"engine-includes-game", {"engine/core/Leaky.h"}, "the engine includes the game"},
        {"game-includes-front-end",
         {"game/race/UsesSdl.h", "game/race/UsesGl.h", "game/race/UsesImgui.h"},
         "the game includes a window, drawing or UI library"},
        {"foundation-includes-higher",
         {"game/foundation/save/ReachesUp.h"},
         "the foundation includes a higher subsystem"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = CheckFixture(c.fixture);
        SCOPED_TRACE(c.fixture);
        // Exactly 1 is asked for, so a script that cannot be found, which the shell reports as
        // 127, does not pass for a broken rule.
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_NE(outcome.output.find(c.rule), std::string::npos) << outcome.output;
        for (const std::string& file : c.named) {
            EXPECT_NE(outcome.output.find(file + ": "), std::string::npos) << outcome.output;
        }
    }
    EXPECT_EQ(CheckFixture("foundation-includes-higher").output.find("SaveManager.h"), std::string::npos)
        << "the foundation's own include is allowed";
}
