/*
 * Checks the text of the design events a controller makes from each typed call. The controller
 * hands its events to a sink whose consent is never known, so they pile up in the waiting list and
 * can be compared as values without touching a file. A table pairs each call with its expected
 * events in order, and a separate test covers the cleaning and shortening of a single name
 * segment.
 */
#include "game/services/AnalyticsEventSink.h"
#include "game/services/AnalyticsServiceController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zentavo::Analytics {
namespace {

using Common::ConsentState;
using Event = AnalyticsEventSink::Event;

// Has neither a value nor a dimension. An absent value is different from 0, so a call that wrongly
// attached a number would fail the comparison.
Event Named(std::string name) {
    return Event{std::move(name), std::nullopt, std::nullopt};
}
Event Valued(std::string name, float value) {
    return Event{std::move(name), value, std::nullopt};
}

// With consent not yet known every event waits in the sink, so the test reads what was sent.
struct Recorder {
    // Declared before the controller because members are initialised in order and the controller
    // is built from this pointer. The folder name has no effect, since nothing is written while
    // consent is unknown.
    std::shared_ptr<AnalyticsEventSink> sink =
        std::make_shared<AnalyticsEventSink>("unused", [] { return ConsentState::Unknown; });
    AnalyticsServiceController controller{sink};
};

TEST(AnalyticsServiceController, FormatsEachCallAsItsDesignEvents) {
    struct Case {
        const char* what;
        std::function<void(AnalyticsServiceController&)> call;
        std::vector<Event> expected;
    };
    using C = AnalyticsServiceController;
    // Numbers travel in two ways: career progression and player level carry them as the event's
    // value, while races, performance parts, star-ups and resets put them into the name. Text
    // taken from data is cleaned before it is joined, so "car:01\n" becomes "car_01_" and the
    // colon cannot add a level to the name.
    const std::vector<Case> cases = {
        {"upgrade-type button",
         [](C& c) { c.LogButtonClick(AnalyticsScreenType::upgrade, "engine"); },
         {Named("button_click:upgrade:engine")}},
        {"empty button name",
         [](C& c) { c.LogButtonClick(AnalyticsScreenType::main_menu, ""); },
         {Named("button_click:main_menu:")}},
        {"win",
         [](C& c) { c.LogRaceWin("career_c", 2, Common::Difficulty::HARD); },
         {Named("career_c:2:win:hard")}},
        {"tutorial white space",
         [](C& c) { c.LogTutorialStart("First Race", "Step 1"); },
         {Named("tutorial:start:firstrace:step1")}},
        {"career progression",
         [](C& c) { c.LogCareerProgression(Common::CarClass::B, 4); },
         {Valued("career_progression:B:drag_series", 4), Valued("career_progression:B:drift_series", 4),
          Valued("career_progression:B:street_series", 4)}},
        {"player level", [](C& c) { c.LogPlayerLevel(7); }, {Valued("progression:player_level", 7)}},
        {"performance parts",
         [](C& c) { c.LogGaragePerformancePart(Common::CarUpgradeType::ENGINE, 1, 2, 3, 4); },
         {Named("garage:performance_parts:engine:unlocked_empty_slot:1"),
          Named("garage:performance_parts:engine:unlocked_installed_slot:2"),
          Named("garage:performance_parts:engine:installable_pp:3"),
          Named("garage:performance_parts:engine:not_installable_pp:4")}},
        {"graphics",
         [](C& c) { c.LogGraphics(Common::QualitySettings::ADVANCED); },
         {Named("settings:graphics:advanced")}},
        {"star up",
         [](C& c) { c.LogStarUp("car_01", 3, AnalyticsStarUpState::star_up_ready); },
         {Named("starup:car_01:star_up_ready:3")}},
        {"reset car", [](C& c) { c.LogResetCar(5, "Drag_Additive"); }, {Named("car_reset:Drag_Additive:5")}},
        {"season pass",
         [](C& c) { c.LogSeasonPassData("s1", true); },
         {Named("ultimate_season:s1:season_pass")}},
        {"category unlocked",
         [](C& c) { c.LogCategoryUnlocked(Common::CarClass::D); },
         {Named("category_unlocked:d:unlocked")}},
        {"a colon in data does not split the name",
         [](C& c) { c.LogGarageBlueprint("car:01\n"); },
         {Named("garage:blueprint:car_01_")}},
        {"consecutive fails sets the dimension",
         [](C& c) { c.LogConsecutiveFails(); },
         {Event{{}, std::nullopt, std::string("consecutive_fails")}}},
    };
    for (const Case& c : cases) {
        // A new recorder for each row keeps the waiting list to the events of that one call.
        Recorder recorder;
        c.call(recorder.controller);
        EXPECT_EQ(recorder.sink->Pending(), c.expected) << c.what;
    }
}

TEST(AnalyticsServiceController, SegmentCapsLongTextWithoutSplittingACharacter) {
    // The limit is 64 bytes, so 100 letters lose 36.
    EXPECT_EQ(AnalyticsServiceController::Segment(std::string(100, 'a')).size(), 64u);
    // 63 ASCII bytes and then a two-byte character: the cut falls inside it, so it goes whole.
    const std::string text = std::string(63, 'a') + "\xC3\xA9" + "b";
    // Cutting at 64 bytes would keep the first byte of the two-byte character and leave broken
    // UTF-8, so the result ends at 63. The final "b" is a separate literal because it is a hex
    // digit and would otherwise be read as part of the escape before it.
    EXPECT_EQ(AnalyticsServiceController::Segment(text), std::string(63, 'a'));
    // Each unwanted byte becomes its own underscore: the delete character and the colon give two
    // in a row, the tab gives one.
    EXPECT_EQ(AnalyticsServiceController::Segment("a\x7F:b\tc"), "a__b_c");
}

} // namespace
} // namespace Zentavo::Analytics
