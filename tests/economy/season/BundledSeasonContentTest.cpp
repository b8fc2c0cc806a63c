/*
 * Checks the content the game ships with rather than fixtures: the season list is read from its
 * title-data file, handed to the holder asset and walked season by season, and the player level
 * curve is searched for a level that asks for nothing. The fixture opens the content's resource
 * folder and registers the asset types before a test loads anything. The log is captured as well,
 * because a reward that cannot be resolved shows there.
 */
#include "SeasonTestWorld.h"

#include "game/economy/PlayerLevelConstants_SO.h"
#include "game/economy/season/SeasonPassHolder_SO.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/services/ServicesAssetTypes.h"

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace {

using SeasonTest::At;
using Zentavo::StoreSystem::SeasonPassData;
using Zentavo::StoreSystem::SeasonPassHolder_SO;

// A file that cannot be opened gives an empty string, which the caller must check for.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The game's own content: the holder, the level curve and the season list it ships with for play
// without the backend.
class BundledSeasonContent : public ::testing::Test {
protected:
    void SetUp() override {
        Zentavo::SaveSystem::RegisterSaveAssetTypes();
        Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
        Zentavo::Analytics::RegisterServicesAssetTypes();
        Zentavo::CarSystem::RegisterCatalogueAssetTypes();
        Zentavo::StoreSystem::RegisterEconomyAssetTypes();
    }

    engine::LogCapture log;
    engine::ScopedResources resources{SeasonTest::ContentFolder() + "/resources"};
};

TEST_F(BundledSeasonContent, SeasonsFollowEachOtherAndEveryRewardResolves) {
    auto* holder = engine::Resources::Load<SeasonPassHolder_SO>("SeasonPassHolder_SO");
    ASSERT_NE(holder, nullptr);
    const std::string titleData = ReadFile(SeasonTest::ContentFolder() + "/titledata/" +
                                           std::string(SeasonPassHolder_SO::TitleDataKey) + ".txt");
    ASSERT_FALSE(titleData.empty());
    ASSERT_TRUE(holder->FromTitleData(titleData));
    // Reading can succeed although a reward was dropped, so the return value alone does not prove
    // that the rewards resolved.
    EXPECT_FALSE(log.Contains("season-pass title data")) << "every reward must name content that exists";

    const auto& seasons = holder->SeasonPassDataList();
    ASSERT_FALSE(seasons.empty());
    std::set<std::string> ids;
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        const SeasonPassData& season = seasons[i];
        SCOPED_TRACE(season.ID());
        EXPECT_TRUE(ids.insert(season.ID()).second) << "season ids are unique";
        EXPECT_LT(season.StartTime(), season.EndTime());
        EXPECT_FALSE(season.StandartRewards().empty());
        EXPECT_EQ(season.ExtraRewards().size(), season.StandartRewards().size());
        for (const auto& reward : season.StandartRewards()) {
            EXPECT_NE(reward, nullptr);
        }
        for (const auto& reward : season.ExtraRewards()) {
            EXPECT_NE(reward, nullptr);
        }
        // Equal times rule out an overlap as well as a gap. The first season has no predecessor,
        // and i - 1 would wrap around at 0.
        if (i > 0) {
            EXPECT_EQ(seasons[i - 1].EndTime(), season.StartTime()) << "no gap between seasons";
        }
    }
    // The list has to cover midnight UTC on 30 December 2026; shortening it below that fails here.
    EXPECT_NE(holder->GetCurrentSeasonPassDataAt(At(2026, 12, 30)), nullptr);
}

TEST_F(BundledSeasonContent, TheLevelCurveAsksForExperienceAtEveryLevel) {
    auto* constants =
        engine::Resources::Load<Zentavo::Common::PlayerLevelConstants_SO>("PlayerLevelConstants_SO");
    ASSERT_NE(constants, nullptr);
    EXPECT_EQ(constants->FirstLevelWithoutRequirement(), std::nullopt);
    EXPECT_GT(constants->GetRequiredXPAtLevel(0), 0.0f) << "a season record starts at level 0";
}

} // namespace
