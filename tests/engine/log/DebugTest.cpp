/*
 * Checks the path of a log message: the minimum level filters it, overlong text is cut, and the
 * current sink receives it. LogCapture takes the place of that sink for its lifetime and gives
 * tests the messages to inspect. Sink and level are global, so whatever replaces them has to put
 * them back, in reverse order when nested.
 */
#include "engine/log/Debug.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

TEST(LogCaptureTest, CollectsEveryLevelInOrder) {
    const LogCapture capture;
    Debug::Write(LogLevel::Debug, "detail");
    Debug::Log("race started");
    Debug::LogWarning("fuel low");
    Debug::LogError("save failed");
    const std::vector<LogMessage> expected = {{LogLevel::Debug, "detail"},
                                              {LogLevel::Info, "race started"},
                                              {LogLevel::Warning, "fuel low"},
                                              {LogLevel::Error, "save failed"}};
    // Comparing the whole list checks order and levels, and that nothing else was logged.
    EXPECT_EQ(capture.Messages(), expected);
    EXPECT_EQ(capture.TextsAt(LogLevel::Warning), std::vector<std::string>{"fuel low"});
}

TEST(LogCaptureTest, ContainsMatchesPartOfATextAndTheLevelWhenGiven) {
    LogCapture capture;
    Debug::LogWarning("Null reference from BoolVariable. Did you forget to assign it?");
    EXPECT_TRUE(capture.Contains("BoolVariable"));
    EXPECT_TRUE(capture.Contains("BoolVariable", LogLevel::Warning));
    EXPECT_FALSE(capture.Contains("BoolVariable", LogLevel::Error));
    EXPECT_FALSE(capture.Contains("IntVariable"));
    capture.Clear();
    EXPECT_FALSE(capture.Contains("BoolVariable"));
}

TEST(LogCaptureTest, GivesBackTheSinkAndMinimumLevelItFound) {
    std::vector<std::string> seen;
    // SetSink() returns the sink it replaces. The new one refers to a local vector, so the old one
    // must be back before the test returns.
    const LogSink before = Debug::SetSink([&](LogLevel, std::string_view text) { seen.emplace_back(text); });
    Debug::SetMinimumLevel(LogLevel::Warning);
    {
        const LogCapture outer;
        {
            const LogCapture inner;
            // An Info line gets through although the minimum is Warning, so a capture has to lower
            // the level while it lives. Only the innermost capture receives it.
            Debug::Log("inner only");
            EXPECT_TRUE(inner.Contains("inner only"));
            EXPECT_FALSE(outer.Contains("inner only"));
        }
        Debug::Log("outer only");
        EXPECT_TRUE(outer.Contains("outer only"));
    }
    // With both captures gone the level is Warning again: the Info line is dropped and the error
    // reaches the first sink. That sink must not have seen the captured lines either.
    EXPECT_EQ(Debug::MinimumLevel(), LogLevel::Warning);
    Debug::Log("dropped");
    Debug::LogError("kept");
    EXPECT_EQ(seen, std::vector<std::string>{"kept"});
    Debug::SetMinimumLevel(LogLevel::Info);
    Debug::SetSink(before);
}

TEST(LogCaptureTest, EchoPassesMessagesOnToThePreviousSink) {
    std::vector<std::string> seen;
    const LogSink before = Debug::SetSink([&](LogLevel, std::string_view text) { seen.emplace_back(text); });
    {
        // With true the capture also hands each message to the sink it replaced; without it, as in
        // the test above, that sink sees nothing.
        const LogCapture capture(true);
        Debug::LogWarning("both");
        EXPECT_TRUE(capture.Contains("both"));
    }
    EXPECT_EQ(seen, std::vector<std::string>{"both"});
    Debug::SetSink(before);
}

// An empty context must leave out the separating colon as well, not just the name.
struct ExceptionCase {
    std::string context;
    std::string expected;
};

class LogExceptionTest : public ::testing::TestWithParam<ExceptionCase> {};

TEST_P(LogExceptionTest, WritesContextTypeAndMessageAsAnError) {
    const LogCapture capture;
    Debug::LogException(std::invalid_argument("bad car id"), GetParam().context);
    const std::vector<LogMessage> expected = {{LogLevel::Error, GetParam().expected}};
    EXPECT_EQ(capture.Messages(), expected);
}

// GoogleTest allows only letters, digits and underscores in these names, so the context itself,
// which has a dot, cannot serve as one.
INSTANTIATE_TEST_SUITE_P(
    Contexts, LogExceptionTest,
    ::testing::Values(ExceptionCase{"", "std::invalid_argument: bad car id"},
                      ExceptionCase{"GarageManager.Update",
                                    "GarageManager.Update: std::invalid_argument: bad car id"}),
    [](const auto& info) { return std::string(info.param.context.empty() ? "NoContext" : "WithContext"); });

TEST(DebugTest, SinkMayLogWithoutDeadlock) {
    const LogCapture capture;
    // Setting an empty sink is a way to get hold of the capture's own sink, which the next sink
    // passes its message to.
    const LogSink captureSink = Debug::SetSink({});
    // The sink replaces itself and logs again from inside its own call. This would hang if Debug
    // held a non-recursive lock while calling it. The swap comes before the nested Log() so that
    // the new line goes to the capture and not back in here.
    Debug::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) {
            Debug::SetSink(captureSink);
            Debug::Log("reported: " + std::string(text));
        }
    });
    Debug::LogError("disk full");
    EXPECT_TRUE(capture.Contains("reported: disk full", LogLevel::Info));
}

TEST(DebugTest, FormatNamesTheLevel) {
    EXPECT_EQ(Debug::Format(LogLevel::Warning, "fuel low"), "[Warning] fuel low");
    EXPECT_EQ(Debug::Format(LogLevel::Debug, ""), "[Debug] ");
}

TEST(DebugTest, ExcerptKeepsShortValuesAndCutsLongOnesInTheMiddle) {
    EXPECT_EQ(Debug::Excerpt("STREET"), "STREET");
    // A text of exactly the maximum length is still whole, so the limit is inclusive.
    const std::string exact(Debug::MaxValueLength, 'v');
    EXPECT_EQ(Debug::Excerpt(exact), exact);

    const std::string huge = "HEAD" + std::string(10'000'000, 'x') + "TAIL";
    const std::string cut = Debug::Excerpt(huge);
    // The note about the bytes left out counts towards the limit too.
    EXPECT_LE(cut.size(), Debug::MaxValueLength);
    // rfind() with position 0 can match only at the start, which makes this a test for the
    // beginning of the text.
    EXPECT_EQ(cut.rfind("HEAD", 0), 0u);
    EXPECT_EQ(cut.substr(cut.size() - 4), "TAIL");
    EXPECT_NE(cut.find("bytes left out]"), std::string::npos) << cut;

    // A run of two-byte characters is never cut inside one, whatever the limit.
    std::string accents;
    for (int index = 0; index < 400; ++index) {
        accents += "\u00e9";
    }
    // Ten neighbouring limits cover odd and even sizes, so a cut at a fixed byte would split a
    // character for some of them. The text has 800 bytes, far more than any of these limits.
    for (std::size_t limit = 60; limit < 70; ++limit) {
        const std::string excerpt = Debug::Excerpt(accents, limit);
        const std::size_t marker = excerpt.find("...[");
        ASSERT_NE(marker, std::string::npos);
        // The marker's position is the number of bytes kept before it; an even number means whole
        // characters.
        EXPECT_EQ(marker % 2, 0u) << limit;
        // The 4 is the length of "]...", which leaves the bytes kept after the marker.
        EXPECT_EQ((excerpt.size() - excerpt.find("]...") - 4) % 2, 0u) << limit;
        EXPECT_LE(excerpt.size(), limit);
    }
}

TEST(DebugTest, OverlongLinesReachTheSinkCutAndShortLinesWhole) {
    const LogCapture capture;
    const std::string value(10'000'000, 'z');
    // The message has three lines and only the second is huge. Each line is cut by itself, so the
    // result stays below three line lengths and the short lines survive.
    Debug::LogError("\"GlobalVariables\" could not be read in full:\n  \"" + value +
                    "\" is not a value of RaceType\n  \"ws\": expected an integer");
    const std::vector<std::string> errors = capture.TextsAt(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string& text = errors[0];
    EXPECT_LT(text.size(), 3 * Debug::MaxLineLength);
    EXPECT_EQ(text.rfind("\"GlobalVariables\" could not be read in full:\n  \"zzz", 0), 0u);
    EXPECT_NE(text.find("\" is not a value of RaceType\n  \"ws\": expected an integer"), std::string::npos)
        << text;

    // A problem per element of a huge list: every line is short, the message is not.
    std::string manyLines;
    for (int element = 0; element < 100'000; ++element) {
        manyLines += "  /it/" + std::to_string(element) + ": expected an object\n";
    }
    // At 28 bytes or more a line, this comes to over 2.8 million bytes. No single line is too
    // long, so only the limit on the whole message can shorten it, and it must keep both ends.
    Debug::LogWarning(manyLines + "end");
    const std::vector<std::string> warnings = capture.TextsAt(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_LE(warnings[0].size(), Debug::MaxMessageLength);
    EXPECT_EQ(warnings[0].rfind("  /it/0: expected an object\n", 0), 0u);
    EXPECT_EQ(warnings[0].substr(warnings[0].size() - 3), "end");

    // One line has exactly the permitted length and the whole message is longer than that. It must
    // arrive unchanged, so the line limit counts neither the newline nor the other lines.
    const std::string ordinary = "a line\n" + std::string(Debug::MaxLineLength, 'o') + "\n";
    Debug::Log(ordinary);
    EXPECT_EQ(capture.TextsAt(LogLevel::Info), std::vector<std::string>{ordinary});
}

} // namespace
} // namespace engine
