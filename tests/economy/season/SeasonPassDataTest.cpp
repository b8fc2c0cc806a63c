/*
 * Feeds season lists to the holder, as plain JSON or as base64 title data, and checks what it
 * keeps: the rewards of each kind, the season picked for a moment, and the list left after text it
 * cannot use. The tests of the holder run in the season test world, whose fixtures give the packs
 * and whose manual clock stands in for the present. Week counting needs no world and works on a
 * season built directly.
 */
#include "SeasonTestWorld.h"

#include "engine/assets/Resources.h"
#include "game/economy/cards/CardPack.h"
#include "game/economy/cards/LocalCurrencyCard.h"
#include "game/economy/season/SeasonPassHolder_SO.h"
#include "game/economy/store/CardPackReward.h"
#include "game/economy/store/CardReward.h"
#include "game/foundation/text/BaseEncodeDecode.h"

#include <string>
#include <vector>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using SeasonTest::At;
using Zentavo::Common::RewardType;
using Zentavo::StoreSystem::SeasonPassData;
using Zentavo::StoreSystem::SeasonPassHolder_SO;

// Two seasons that overlap in March; the second starts at local midnight two hours east of UTC.
constexpr const char* TitleData = R"({"l":[
  {"id":"S1","sd":7,"st":"2025-03-01T00:00:00Z","et":"2025-04-01T00:00:00Z",
   "sr":[{"l":0,"c":{"l":3,"lct":0,"co":500}}, null, {"l":1,"cp":"Pack_Test"}],
   "er":[{"l":2}, {"l":1,"cp":"Pack_Missing"}, {"l":0,"c":{"l":3,"lct":1,"co":5}}]},
  {"id":"S2","sd":-8,"st":"2025-02-15T00:00:00+02:00","et":"2025-03-20T00:00:00Z","sr":[],"er":[]}
]})";

class SeasonList : public SeasonTest::World {
protected:
    // Tests fill the list through one call and read it through another, so they rely on Load
    // returning the same object each time.
    SeasonPassHolder_SO& Holder() {
        return *engine::Resources::Load<SeasonPassHolder_SO>("SeasonPassHolder");
    }
};

TEST_F(SeasonList, ReadsTheTitleDataWithEveryRewardKindAndDropsOnlyWhatTheContentLacks) {
    ASSERT_TRUE(Holder().FromJSON(TitleData));
    const auto& seasons = Holder().SeasonPassDataList();
    ASSERT_EQ(seasons.size(), 2u);

    const SeasonPassData& s1 = seasons[0];
    EXPECT_EQ(s1.ID(), "S1");
    EXPECT_EQ(s1.Seed(), 7);
    EXPECT_EQ(s1.StartTime(), At(2025, 3, 1));
    ASSERT_EQ(s1.StandartRewards().size(), 3u);
    ASSERT_EQ(s1.ExtraRewards().size(), 3u);

    const auto* cash = dynamic_cast<const Zentavo::StoreSystem::CardReward*>(s1.StandartRewards()[0].get());
    ASSERT_NE(cash, nullptr);
    const auto* card = dynamic_cast<const Zentavo::StoreSystem::LocalCurrencyCard*>(cash->GetCard().get());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Name(), "<sprite=1>500");
    // A null entry keeps its place, so the rewards after it keep their index. The pack that is
    // missing below leaves a null in the same way.
    EXPECT_EQ(s1.StandartRewards()[1], nullptr);
    const auto* pack =
        dynamic_cast<const Zentavo::StoreSystem::CardPackReward*>(s1.StandartRewards()[2].get());
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetCardPack(), engine::Resources::Load<Zentavo::StoreSystem::CardPack>("Pack_Test"));

    ASSERT_NE(s1.ExtraRewards()[0], nullptr);
    EXPECT_EQ(s1.ExtraRewards()[0]->RewardType(), RewardType::SeasonPassPremium);
    EXPECT_EQ(s1.ExtraRewards()[1], nullptr) << "a pack the content does not have gives no reward";
    ASSERT_NE(s1.ExtraRewards()[2], nullptr);

    EXPECT_EQ(seasons[1].Seed(), -8);
    // Midnight on 15 February at +02:00 is 22:00 UTC on the 14th; the offset is taken off on
    // reading.
    EXPECT_EQ(seasons[1].StartTime(), At(2025, 2, 14, 22));
}

// At noon on 1 March S2 has already run for two weeks, yet S1 is picked because it stands first in
// the list. At midnight S1's start equals the moment, so the search passes over it and finds S2.
TEST_F(SeasonList, TheFirstSeasonListedWinsAndBothEndsAreExcluded) {
    ASSERT_TRUE(Holder().FromJSON(TitleData));
    struct Case {
        DateTime now;
        const char* current;
    };
    const Case cases[] = {
        {At(2025, 3, 1, 12), "S1"},  // both current
        {At(2025, 3, 1), "S2"},      // S1 starts now: not yet current
        {At(2025, 3, 20), "S1"},     // S2 ends now: no longer current
        {At(2025, 2, 14, 23), "S2"}, // after S2's start in UTC
        {At(2025, 2, 14, 21), ""},   {At(2025, 4, 1), ""},
    };
    for (const Case& c : cases) {
        const SeasonPassData* current = Holder().GetCurrentSeasonPassDataAt(c.now);
        EXPECT_EQ(current == nullptr ? "" : current->ID(), c.current) << c.now.ToIsoString();
    }
    clock.SetNowUtc(At(2025, 3, 25));
    ASSERT_NE(Holder().GetCurrentSeasonPassData(), nullptr);
    EXPECT_EQ(Holder().GetCurrentSeasonPassData()->ID(), "S1")
        << "the game clock decides without a moment given";
}

TEST(SeasonWeeks, CountWholeWeeksFromTheStart) {
    const DateTime start = At(2025, 3, 1);
    const SeasonPassData season("S", 0, start, At(2025, 4, 1), {}, {});
    struct Case {
        TimeSpan sinceStart;
        int week;
        int nextWeekStartDay;
    };
    // The week is the number of full seven-day spans since the start, counted from 0, and the next
    // one starts at seven times the week plus one. Exactly seven days in is already week 1, so the
    // next start is day 14, not the present moment.
    const Case cases[] = {
        {TimeSpan(0, 0, 0, 1), 0, 7},
        {TimeSpan(6, 12, 0, 0), 0, 7},
        {TimeSpan(7, 0, 0, 0), 1, 14},
        {TimeSpan(20, 23, 59, 59), 2, 21},
    };
    for (const Case& c : cases) {
        const DateTime now = start + c.sinceStart;
        EXPECT_EQ(season.CurrentWeekAt(now), c.week) << now.ToIsoString();
        EXPECT_EQ(season.NextWeekStartTimeAt(now), start + TimeSpan(c.nextWeekStartDay, 0, 0, 0))
            << now.ToIsoString();
    }
}

TEST_F(SeasonList, TitleDataThatIsNotBase64OrNotJsonLeavesNoSeason) {
    using Zentavo::Helper::BaseEncodeDecode;
    struct Case {
        std::string titleData;
        bool accepted;
        std::size_t seasons;
    };
    const Case cases[] = {
        {BaseEncodeDecode::Base64Encode(TitleData), true, 2},
        {"not base64 at all!", false, 0},
        {BaseEncodeDecode::Base64Encode("{\"l\":[{\"id\":"), false, 0},
        {BaseEncodeDecode::Base64Encode("[1,2]"), false, 0},
        {BaseEncodeDecode::Base64Encode(R"({"l":{"id":"S1"}})"), false, 0},
        {BaseEncodeDecode::Base64Encode(R"({"other":1})"), true, 2},
    };
    for (const Case& c : cases) {
        // Refilled for each case, so a count of 0 shows that refused text emptied the list, and a
        // count of 2 after text with no list shows that accepted text left it alone.
        ASSERT_TRUE(Holder().FromJSON(TitleData));
        EXPECT_EQ(Holder().FromTitleData(c.titleData), c.accepted) << c.titleData;
        EXPECT_EQ(Holder().SeasonPassDataList().size(), c.seasons) << c.titleData;
    }
    ASSERT_TRUE(Holder().FromJSON(R"({"l":[]})"));
    EXPECT_EQ(Holder().GetCurrentSeasonPassDataAt(At(2025, 3, 10)), nullptr)
        << "the text's list replaces the old one";
}

} // namespace
