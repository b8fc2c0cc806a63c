// The texts the race screens compute: timer, speed, gear, drift goal, places, gaps, names, counts.

#include "engine/localization/Localization.h"
#include "game/ui/race/gameover/RacerDetailGameOver.h"
#include "game/ui/race/gameover/WinLoseUI_Base.h"
#include "game/ui/race/hud/DriftScoreUI.h"
#include "game/ui/race/hud/HudNavigationMarker.h"
#include "game/ui/race/hud/KMHAndMPHUI.h"
#include "game/ui/race/hud/RaceTimer.h"
#include "game/ui/race/hud/RpmUI.h"
#include "game/ui/rewards/RewardCardUI.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace {

using namespace Zentavo::UI;

// Negative times read as zero, also those between -1 and 0, where cutting off the fraction could
// still leave hundredths.
TEST(HudTextsTest, TimerShowsMinutesSecondsAndHundredthsAndNothingBelowZero) {
    struct Case {
        float seconds;
        std::array<std::string, 3> texts;
    };
    // The float closest to 599.99 lies slightly below it, so cutting its exact value to hundredths
    // would give 98; the timer has to show 99. 61.25 splits into 1 minute, 1 second and 25
    // hundredths.
    const Case cases[] = {
        {90.0f, {"01", "30", "00"}},   {0.0f, {"00", "00", "00"}},  {61.25f, {"01", "01", "25"}},
        {599.99f, {"09", "59", "99"}}, {-0.5f, {"00", "00", "00"}}, {-12.0f, {"00", "00", "00"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RaceTimer::TimerTexts(c.seconds), c.texts) << c.seconds;
    }
}

// The fraction is cut off, not rounded: 45.7 gives 045 and 123.9 gives 123. When kilometres is
// false the speed is turned into miles first, so 100 becomes about 62.1 and reads 062, and 250
// becomes about 155.3 and reads 155.
TEST(HudTextsTest, SpeedIsThreeDigitsUpToAHundredAndNeverNegative) {
    struct Case {
        float kmh;
        bool kilometres;
        std::string text;
    };
    const Case cases[] = {
        {45.7f, true, "045"}, {123.9f, true, "123"}, {100.0f, false, "062"}, {100.0f, true, "100"},
        {0.4f, true, "000"},  {-8.0f, true, "000"},  {250.0f, false, "155"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KMHAndMPHUI::SpeedText(KMHAndMPHUI::ShownSpeed(c.kmh, c.kilometres)), c.text) << c.kmh;
    }
}

// Gear indices start at zero, so index 3 reads 4, and -1 is neutral. The needle goes from 30
// degrees at rest down to -209 at 8000; the values in between are not checked here.
TEST(HudTextsTest, GearsCountFromOneAndTheNeedleTurnsWithTheEngine) {
    EXPECT_EQ(RpmUI::GearText(-1), "N");
    EXPECT_EQ(RpmUI::GearText(0), "1");
    EXPECT_EQ(RpmUI::GearText(3), "4");
    EXPECT_FLOAT_EQ(RpmUI::NeedleAngle(0.0f), 30.0f);
    EXPECT_FLOAT_EQ(RpmUI::NeedleAngle(8000.0f), 30.0f - 239.0f);
}

TEST(HudTextsTest, ScoresAndPlacesReadAsTheScreensWriteThem) {
    // The languages are global state. The test starts from none, adds the two terms that it needs
    // and clears them again at the end, so no other test sees them.
    engine::Localization::Clear();
    engine::Language english;
    english.name = "English";
    english.code = "en";
    // The suffix of a place is looked up by a key that contains its number; only the one for first
    // place exists here.
    english.terms = {{"pts", "pts"}, {"Number_Articles/1_article", "st"}};
    engine::Localization::AddLanguage(english);
    engine::Localization::SetCurrentLanguage("English");
    EXPECT_EQ(Zentavo::RacingSystem::UI::DriftScoreUI::GoalText(5000), "5,000 pts");
    EXPECT_EQ(RacerDetailGameOver::PositionText(1), "1<size=15>st</size>");
    EXPECT_EQ(RacerDetailGameOver::PositionText(0), "-") << "no place, no untranslated suffix";
    // Not a number is the tricky case: every ordered comparison with it is false, so a check that
    // merely rejects times of zero or less would let it through.
    for (const float unfinished :
         {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FALSE(RacerDetailGameOver::HasFinishTime(unfinished)) << unfinished;
    }
    EXPECT_TRUE(RacerDetailGameOver::HasFinishTime(61.25f));
    // Cash loses its fraction without rounding up, so 1234567.9 ends in 567 and not in 568. Below
    // a thousand there is no separator.
    EXPECT_EQ(WinLoseUI_Base::CashText(1234567.9), "<sprite=1>1,234,567");
    EXPECT_EQ(WinLoseUI_Base::CashText(999.0), "<sprite=1>999");
    engine::Localization::Clear();
}

// The sign is dropped before the split: -75.25 becomes 75.25, which is 1 minute, 15 seconds and 25
// hundredths.
TEST(HudTextsTest, TheGapHasNoSignAndTwoDigitsPerUnit) {
    EXPECT_EQ(RacerDetailGameOver::DifferenceText(2.5f), "00:02:50");
    EXPECT_EQ(RacerDetailGameOver::DifferenceText(-75.25f), "01:15:25");
    EXPECT_EQ(RacerDetailGameOver::DifferenceText(0.0f), "00:00:00");
}

// A long name keeps its first eight and last two characters around three dots, so 15 letters
// become 13 characters. A short name stays as it is.
TEST(HudTextsTest, NamesAreShortenedAndNeverReadAsMarkup) {
    EXPECT_EQ(RacerDetailGameOver::NameText("ABCDEFGHIJKLMNO"), "ABCDEFGH...NO");
    EXPECT_EQ(RacerDetailGameOver::NameText("Kim"), "Kim");
    // Only the absence of angle brackets is checked, not what takes their place. With either
    // bracket left in, a player's name could be drawn as a sprite.
    const std::string tagged = RacerDetailGameOver::NameText("<sprite=1>");
    EXPECT_EQ(tagged.find('<'), std::string::npos);
    EXPECT_EQ(tagged.find('>'), std::string::npos);
}

// Zero and negative counts give an empty text, not x0.
TEST(HudTextsTest, CardCountsShowOnlyForAPositiveCount) {
    EXPECT_EQ(RewardCardUI::CountText(3), "x3");
    EXPECT_EQ(RewardCardUI::CountText(0), "");
    EXPECT_EQ(RewardCardUI::CountText(-1), "");
}

TEST(HudTextsTest, TheRivalMarkerSitsOnTheRivalOrAtTheEdgeTowardsIt) {
    struct Case {
        float x, y;
        bool behind;
        bool inView;
        engine::Vector2 at;
    };
    const float margin = HudNavigationMarker::EdgeMargin;
    const engine::Vector2 area{1920.0f, 1080.0f};
    const Case cases[] = {
        {0.5f, 0.0f, false, true, {480.0f, 0.0f}},
        {3.0f, 0.0f, false, false, {960.0f - margin, 0.0f}},
        {0.0f, -4.0f, false, false, {0.0f, -(540.0f - margin)}},
        // Behind the camera on the right: the marker points back to the left.
        {0.5f, 0.0f, true, false, {-(960.0f - margin), 0.0f}},
    };
    for (const Case& c : cases) {
        // Starts as true, so the cases that expect false pass only if the function really writes
        // the result.
        bool inView = true;
        const engine::Vector2 at = HudNavigationMarker::ViewportToArea(c.x, c.y, c.behind, area, &inView);
        EXPECT_EQ(inView, c.inView) << c.x << "," << c.y;
        EXPECT_NEAR(at.x, c.at.x, 1e-2f) << c.x << "," << c.y;
        EXPECT_NEAR(at.y, c.at.y, 1e-2f) << c.x << "," << c.y;
    }
}

} // namespace
