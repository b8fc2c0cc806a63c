/*
 * Checks how command line arguments become launch options, or an error text when they can't be
 * used. Most tests go through ParseArgs, which feeds a plain list to LaunchOptions::Parse; one
 * uses the argc/argv form to show that the program name is skipped. A result is read in two steps:
 * ok() first, with error as the failure message, then the fields of options. Good lines, bad lines
 * and the usage text each have their own test.
 */
#include "engine/platform/LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using engine::LaunchOptions;

namespace {

// Takes a vector so that tests can pass a braced list. The views point at string literals, which
// outlive the parse.
engine::LaunchOptionsParse ParseArgs(std::vector<std::string_view> arguments) {
    return LaunchOptions::Parse(arguments);
}

TEST(LaunchOptions, NoArgumentsGiveTheDefaults) {
    const auto parsed = ParseArgs({});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_FALSE(parsed.options.autoplay);
    // Frames and seed are optionals, so "not given" stays apart from a given 0, which is a valid
    // frame count.
    EXPECT_FALSE(parsed.options.frames.has_value());
    EXPECT_FALSE(parsed.options.seed.has_value());
    EXPECT_EQ(parsed.options.dataDir, "");
    EXPECT_EQ(parsed.options.contentDir, "");
    EXPECT_FALSE(parsed.options.showHelp);
}

TEST(LaunchOptions, GoodCommandLines) {
    const auto full = ParseArgs({"--headless", "--frames", "600", "--autoplay", "--data-dir", "/tmp/data",
                                 "--seed", "-42", "--content-dir", "content"});
    ASSERT_TRUE(full.ok()) << full.error;
    EXPECT_TRUE(full.options.headless);
    EXPECT_TRUE(full.options.autoplay);
    EXPECT_EQ(full.options.frames, 600);
    EXPECT_EQ(full.options.dataDir, "/tmp/data");
    // A value that starts with a dash is taken as the seed, not as another option.
    EXPECT_EQ(full.options.seed, -42);
    EXPECT_EQ(full.options.contentDir, "content");

    // Four rules in one line: 0 frames is accepted, the largest int is a valid seed, only the
    // first '=' splits name from value (so the folder is "a=b"), and a repeated option takes its
    // last value, 7 rather than 0.
    const auto inlineValues = ParseArgs({"--frames=0", "--seed=2147483647", "--data-dir=a=b", "--frames=7"});
    ASSERT_TRUE(inlineValues.ok()) << inlineValues.error;
    EXPECT_EQ(inlineValues.options.frames, 7);
    EXPECT_EQ(inlineValues.options.seed, 2147483647);
    EXPECT_EQ(inlineValues.options.dataDir, "a=b");

    EXPECT_TRUE(ParseArgs({"--help"}).options.showHelp);
    EXPECT_TRUE(ParseArgs({"-h"}).options.showHelp);
    EXPECT_TRUE(ParseArgs({"--version"}).options.showVersion);
    // A value that looks like an option is still the value the option asked for.
    EXPECT_EQ(ParseArgs({"--data-dir", "--headless"}).options.dataDir, "--headless");

    const auto window = ParseArgs({"--screenshot", "shot.png", "--frames", "60", "--bench-frames=300"});
    ASSERT_TRUE(window.ok()) << window.error;
    EXPECT_EQ(window.options.screenshotPath, "shot.png");
    EXPECT_EQ(window.options.benchFrames, 300);
    EXPECT_FALSE(ParseArgs({}).options.benchFrames.has_value());
}

TEST(LaunchOptions, BadCommandLinesSayWhatIsWrong) {
    // The message is only a part of the expected error, so the wording around it may change
    // without breaking a row.
    struct Case {
        std::vector<std::string_view> arguments;
        std::string message;
    };
    // A missing value and an empty one are told apart: "--frames" alone "needs a value", while an
    // empty text is reported as got ''. The limits are tried one step outside: 2147483648 is one
    // more than an int holds, -1 is one below the lowest frame count and 0 one below the lowest
    // bench count. The last row shows that good options in front don't excuse a stray argument.
    const std::vector<Case> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "got 'ten'"},
        {{"--frames", "-1"}, "got '-1'"},
        {{"--frames", "10x"}, "got '10x'"},
        {{"--frames", ""}, "got ''"},
        {{"--frames", "99999999999999999999"}, "got '99999999999999999999'"},
        {{"--seed", "2147483648"}, "--seed needs a whole number from -2147483648 to 2147483647"},
        {{"--seed", "1.5"}, "got '1.5'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--content-dir", ""}, "--content-dir needs a folder"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--bench-frames", "0"}, "--bench-frames needs a whole number of frames (1 or more), got '0'"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"-x"}, "unknown option '-x'"},
        {{"race"}, "unexpected argument 'race'"},
        {{"--headless", "--frames", "5", "extra"}, "unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseArgs(c.arguments);
        // Both checks are EXPECT, so one failing row doesn't hide the rows after it.
        EXPECT_FALSE(parsed.ok()) << c.message;
        EXPECT_NE(parsed.error.find(c.message), std::string::npos)
            << "wanted '" << c.message << "' in '" << parsed.error << "'";
    }
}

TEST(LaunchOptions, ArgvSkipsTheProgramName) {
    const char* argv[] = {"zentavo-racing", "--headless", "--frames", "3"};
    // The count of 4 includes the program name. If it were parsed too, it would be refused as an
    // unexpected argument, as 'race' is above.
    const auto parsed = LaunchOptions::Parse(4, argv);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frames, 3);
    const std::string usage(LaunchOptions::Usage());
    // An option added to the parser should be added here as well, so that the usage text can't
    // fall behind.
    for (const char* option : {"--headless", "--frames", "--autoplay", "--data-dir", "--seed",
                               "--content-dir", "--screenshot", "--bench-frames"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

} // namespace
