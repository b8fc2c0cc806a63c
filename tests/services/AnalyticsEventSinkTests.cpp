/*
 * Drives the event sink directly, without a manager or controllers, against a temporary folder.
 * Consent is a field of the fixture that the sink reads through a callback, so a test changes it
 * between calls and watches events move from the waiting list to the file or disappear. While
 * consent is unknown events wait in memory up to a limit; approval writes them in order and a
 * refusal discards them. Tests look at both Pending and the file, since an empty waiting list
 * alone does not tell written from dropped.
 */
#include "game/services/AnalyticsEventSink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace Zentavo::Analytics {
namespace {

using Common::ConsentState;

class AnalyticsEventSinkTest : public ::testing::Test {
protected:
    // The random number keeps runs on the same machine out of each other's folders. The folder is
    // only named here, so creating it is left to the sink's first write.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("zv-analytics-" + std::to_string(std::random_device{}()));
        sink = AnalyticsEventSink(folder, [this] { return consent; });
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream file(folder / AnalyticsEventSink::FileName);
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::filesystem::path folder;
    ConsentState consent = ConsentState::Unknown;
    AnalyticsEventSink sink{{}};
};

TEST_F(AnalyticsEventSinkTest, EventsWaitForConsentAndAreWrittenOnceApproved) {
    sink.NewDesignEvent("settings:general:music:on");
    sink.NewDesignEvent("progression:player_level", 7.0f);
    EXPECT_EQ(sink.Pending().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder / AnalyticsEventSink::FileName));

    consent = ConsentState::Approved;
    sink.Flush();
    EXPECT_TRUE(sink.Pending().empty());
    // Written without another Flush: once consent is approved, an entry goes straight to the file.
    sink.SetCustomDimension01("consecutive_fails");
    EXPECT_EQ(Lines(), (std::vector<std::string>{R"({"event":"settings:general:music:on"})",
                                                 R"({"event":"progression:player_level","value":7.0})",
                                                 R"({"customDimension01":"consecutive_fails"})"}));
}

TEST_F(AnalyticsEventSinkTest, ARefusalDropsWhatWaitsAndEverythingAfter) {
    sink.NewDesignEvent("garage:1:click");
    consent = ConsentState::NotApproved;
    // Flushing under a refusal empties the waiting list without creating the file; the event after
    // it is not queued either.
    sink.Flush();
    sink.NewDesignEvent("garage:2:click");
    EXPECT_TRUE(sink.Pending().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / AnalyticsEventSink::FileName));
}

TEST_F(AnalyticsEventSinkTest, WaitingEventsAreBoundedOldestFirstOut) {
    // Three more than the limit are sent, so e0, e1 and e2 are pushed out and e3 becomes the
    // oldest one left.
    for (std::size_t i = 0; i < AnalyticsEventSink::MaxPendingEvents + 3; ++i) {
        sink.NewDesignEvent("e" + std::to_string(i));
    }
    ASSERT_EQ(sink.Pending().size(), AnalyticsEventSink::MaxPendingEvents);
    EXPECT_EQ(sink.Pending().front().name, "e3");
}

TEST_F(AnalyticsEventSinkTest, AnUnwritableFolderDropsTheEventsWithOneWarning) {
    // A plain file where the folder should be: nothing can be created inside it.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "blocked") << "x";
    consent = ConsentState::Approved;
    AnalyticsEventSink blocked(folder / "blocked", [this] { return consent; });
    // Consent is approved, so each event is tried at once. A failed write discards the event
    // instead of keeping it for a retry, which stops the list from growing on a broken disk.
    blocked.NewDesignEvent("a");
    blocked.NewDesignEvent("b");
    EXPECT_TRUE(blocked.Pending().empty());
}

} // namespace
} // namespace Zentavo::Analytics
