/*
 * Loads the season list from title data and finds the season that is running. Base64 text is
 * decoded and handed to FromJSON, which reads into a separate list while the read context collects
 * problems with their positions. Those positions then decide which rewards are emptied, and only
 * after that does the new list replace the held one. Lookups return pointers into the held list,
 * so they must not be kept across another load.
 */
#include "game/economy/season/SeasonPassHolder_SO.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/reflect/AssetReferenceType.h"
#include "game/foundation/save/DateTimeCodecs.h"
#include "game/foundation/text/BaseEncodeDecode.h"
#include "game/foundation/time/OnlineTime.h"

#include <cstddef>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace Zentavo::StoreSystem {

namespace {

// Title data names assets (a card's car, a pack) by their content names; they come from the
// content in use, loaded on demand.
class ContentReferences final : public engine::reflect::ReferenceResolver {
public:
    // Resolves a name while the reward around it is being read. A missing asset leaves the slot
    // unassigned and records an error, and BrokenRewards later uses that error's position to find
    // the reward to drop.
    void Request(void* slot, const engine::reflect::AssetReferenceType& type, std::string_view name,
                 engine::reflect::ReadContext& context) override {
        engine::DataAsset* asset = engine::Resources::Registry().Load(name, type);
        if (asset == nullptr) {
            context.Error("the content has no " + type.Name() + " \"" + std::string(name) + "\"");
            return;
        }
        type.Assign(slot, asset);
    }
};

// One reward entry of the title data: season index, track ("sr" or "er"), level index.
using RewardEntry = std::tuple<std::size_t, std::string, std::size_t>;

// The reward entries ("/l/<season>/<sr|er>/<index>...") that a read problem was found in.
std::set<RewardEntry> BrokenRewards(const engine::reflect::ReadContext& context) {
    // For example, /l/2/er/4 and anything below it give season 2, track er, index 4, while /l/2/id
    // is not part of a reward and does not match.
    static const std::regex rewardPointer(R"(^/l/(\d+)/(sr|er)/(\d+)(/.*)?$)");
    // A set, so several errors inside one reward still name it once.
    std::set<RewardEntry> broken;
    for (const engine::reflect::ReadDiagnostic& diagnostic : context.Diagnostics()) {
        std::smatch match;
        if (diagnostic.severity == engine::reflect::ReadDiagnostic::Severity::Error &&
            std::regex_match(diagnostic.pointer, match, rewardPointer)) {
            broken.insert({std::stoul(match[1].str()), match[2].str(), std::stoul(match[3].str())});
        }
    }
    return broken;
}

} // namespace

bool SeasonPassHolder_SO::FromJSON(std::string_view text) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check treats like any other text that is not an object.
    const engine::reflect::Json json = engine::reflect::Json::parse(text, nullptr, false);
    const bool isObject = !json.is_discarded() && json.is_object();
    const auto list = isObject ? json.find("l") : json.end();
    if (!isObject || (list != json.end() && !list->is_array())) {
        engine::Debug::LogWarning("season-pass title data is not an object with a list of seasons; no season "
                                  "is current");
        seasonPassDataList.clear();
        return false;
    }
    if (list == json.end()) {
        return true;
    }
    ContentReferences references;
    engine::reflect::ReadContext context(engine::reflect::KeyMode::Save);
    context.SetWarnUnknownFields(false);
    context.SetResolver(&references);
    std::vector<SeasonPassData> read;
    {
        // The list is read on its own, so the scope puts its key in front of the recorded
        // positions; without it the pattern in BrokenRewards would not match them.
        const auto scope = context.Enter("l");
        engine::reflect::ReadJson(read, *list, context);
    }
    for (const auto& [season, track, level] : BrokenRewards(context)) {
        // The season index comes from a position in the text, so it is checked against the list
        // actually read; DropReward checks the level index itself.
        if (season < read.size()) {
            read[season].DropReward(track == "er", level);
        }
    }
    // Everything recorded is logged, including warnings and problems outside the rewards, which do
    // not empty any reward.
    for (const engine::reflect::ReadDiagnostic& diagnostic : context.Diagnostics()) {
        engine::Debug::LogWarning("season-pass title data " + diagnostic.pointer + ": " + diagnostic.message);
    }
    // Assigned last, so the held list never shows a season whose broken rewards are still in
    // place.
    seasonPassDataList = std::move(read);
    return true;
}

bool SeasonPassHolder_SO::FromTitleData(std::string_view base64Text) {
    std::string text;
    try {
        text = Helper::BaseEncodeDecode::Base64Decode(base64Text);
    } catch (const Helper::BaseEncodeDecode::FormatError& error) {
        engine::Debug::LogWarning(std::string("season-pass title data is not Base64 (") + error.what() +
                                  "); no season is current");
        seasonPassDataList.clear();
        return false;
    }
    return FromJSON(text);
}

const SeasonPassData* SeasonPassHolder_SO::GetCurrentSeasonPassData() const {
    return GetCurrentSeasonPassDataAt(Common::OnlineTime::Instance().Now());
}

const SeasonPassData* SeasonPassHolder_SO::GetCurrentSeasonPassDataAt(engine::DateTime now) const {
    for (const SeasonPassData& season : seasonPassDataList) {
        if (season.IsCurrentAt(now)) {
            // Points into the held list, so it is valid only until FromJSON or FromTitleData
            // changes that list.
            return &season;
        }
    }
    return nullptr;
}

void SeasonPassHolder_SO::Describe(engine::reflect::Describer<SeasonPassHolder_SO>& d) {
    d.Field("seasonPassDataList", "l", &SeasonPassHolder_SO::seasonPassDataList);
}

} // namespace Zentavo::StoreSystem
