/*
 * Registers titled sections with writer callbacks, collects them and checks the titles and lines
 * that come back. Collect is what runs the writers, so a failure or a change made inside one shows
 * up there and not in Add.
 */
#include "engine/frontend/DebugOverlayText.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace {

class DebugOverlayTextTest : public ::testing::Test {
protected:
    // The sections are static state, so any left behind would run in the next test, after the
    // locals their lambdas capture by reference are gone.
    void TearDown() override { DebugOverlayText::Clear(); }
};

std::vector<std::string> Titles(const std::vector<DebugOverlaySection>& sections) {
    std::vector<std::string> titles;
    for (const auto& section : sections) {
        titles.push_back(section.title);
    }
    return titles;
}

} // namespace

TEST_F(DebugOverlayTextTest, SectionsShowInTheOrderAddedUntilRemoved) {
    const int race = DebugOverlayText::Add("Race", [](auto& lines) { lines.push_back("lap 1/3"); });
    DebugOverlayText::Add("Car", [](auto& lines) { lines.insert(lines.end(), {"gear 2", "4200 rpm"}); });

    const auto sections = DebugOverlayText::Collect();
    EXPECT_EQ(Titles(sections), (std::vector<std::string>{"Race", "Car"}));
    EXPECT_EQ(sections[1].lines, (std::vector<std::string>{"gear 2", "4200 rpm"}));

    EXPECT_TRUE(DebugOverlayText::Remove(race));
    // The id is spent after the first removal, so asking again reports false and leaves Car in
    // place.
    EXPECT_FALSE(DebugOverlayText::Remove(race));
    EXPECT_EQ(Titles(DebugOverlayText::Collect()), (std::vector<std::string>{"Car"}));
}

TEST_F(DebugOverlayTextTest, AThrowingWriterIsLoggedAndShowsNoLinesWhileTheOthersStillShow) {
    LogCapture log;
    DebugOverlayText::Add("Broken", [](auto& lines) {
        lines.push_back("half written");
        throw std::runtime_error("no car");
    });
    DebugOverlayText::Add("Fine", [](auto& lines) { lines.push_back("ok"); });

    const auto sections = DebugOverlayText::Collect();
    ASSERT_EQ(sections.size(), 2u);
    // The line pushed before the throw is dropped as well; the section keeps its title and its
    // place.
    EXPECT_TRUE(sections[0].lines.empty());
    EXPECT_EQ(sections[1].lines, (std::vector<std::string>{"ok"}));
    EXPECT_TRUE(log.Contains("no car", LogLevel::Error));
}

TEST_F(DebugOverlayTextTest, AWriterMayRemoveItselfAndAddAnotherWhileTheOverlayCollects) {
    // The writer reads self by reference when Collect runs it, by which time Add has returned and
    // stored the id.
    int self = 0;
    self = DebugOverlayText::Add("Once", [&self](auto& lines) {
        lines.push_back("first frame");
        DebugOverlayText::Remove(self);
        DebugOverlayText::Add("Later", [](auto& more) { more.push_back("next frame"); });
    });

    // The first pass still reports Once, though its writer has just removed it, and leaves out
    // Later until the second pass.
    EXPECT_EQ(Titles(DebugOverlayText::Collect()), (std::vector<std::string>{"Once"}));
    EXPECT_EQ(Titles(DebugOverlayText::Collect()), (std::vector<std::string>{"Later"}));
}
