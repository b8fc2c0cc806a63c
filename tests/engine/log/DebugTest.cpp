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
    const LogSink before = Debug::SetSink([&](LogLevel, std::string_view text) { seen.emplace_back(text); });
    Debug::SetMinimumLevel(LogLevel::Warning);
    {
        const LogCapture outer;
        {
            const LogCapture inner;
            Debug::Log("inner only");
            EXPECT_TRUE(inner.Contains("inner only"));
            EXPECT_FALSE(outer.Contains("inner only"));
        }
        Debug::Log("outer only");
        EXPECT_TRUE(outer.Contains("outer only"));
    }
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
        const LogCapture capture(true);
        Debug::LogWarning("both");
        EXPECT_TRUE(capture.Contains("both"));
    }
    EXPECT_EQ(seen, std::vector<std::string>{"both"});
    Debug::SetSink(before);
}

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

INSTANTIATE_TEST_SUITE_P(Contexts, LogExceptionTest,
                         ::testing::Values(ExceptionCase{"", "std::invalid_argument: bad car id"},
                                           ExceptionCase{
                                               "GarageManager.Update",
                                               "GarageManager.Update: std::invalid_argument: bad car id"}));

TEST(DebugTest, SinkMayLogWithoutDeadlock) {
    const LogCapture capture;
    const LogSink captureSink = Debug::SetSink({});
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

} // namespace
} // namespace engine
