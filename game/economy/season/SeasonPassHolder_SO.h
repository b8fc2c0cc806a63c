#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/clock/DateTime.h"
#include "game/economy/season/SeasonPassData.h"

#include <string_view>
#include <vector>

namespace Zentavo::StoreSystem {

// The list of seasons, in the order they are searched for the current one. Designers may set a list
// in the content; the backend's title data "SeasonPass_v2" replaces it once per run. Rewards in title
// data name their cards' cars and their packs by asset name; a reward that names something the
// content does not have is dropped (that level has no reward on that track) and the rest is kept.
class SeasonPassHolder_SO final : public engine::DataAsset {
public:
    static constexpr std::string_view TitleDataKey = "SeasonPass_v2";

    const std::vector<SeasonPassData>& SeasonPassDataList() const { return seasonPassDataList; }

    // Fills the holder from the title data's JSON text ({"l":[season, ...]}); the list read replaces
    // the one held, and a text without "l" leaves it. A text that is no JSON object, or whose "l" is
    // no array, leaves no season at all and gives false.
    bool FromJSON(std::string_view text);
    // The same from the Base64 form the title data arrives in; text that is not Base64 leaves no
    // season and gives false.
    bool FromTitleData(std::string_view base64Text);

    // The first season, in list order, current on the game clock; nullptr when none is.
    const SeasonPassData* GetCurrentSeasonPassData() const;
    const SeasonPassData* GetCurrentSeasonPassDataAt(engine::DateTime now) const;

    static void Describe(engine::reflect::Describer<SeasonPassHolder_SO>& d);

private:
    std::vector<SeasonPassData> seasonPassDataList;
};

} // namespace Zentavo::StoreSystem
