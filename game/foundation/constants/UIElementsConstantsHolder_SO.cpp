/*
 * Supplies the interface's colours and sprite names for game values such as difficulty and
 * currency amount. Instance loads the asset by name and throws when there is none. On enabling,
 * gaps in the tables are logged and loading continues, so the lookups here make their own checks
 * and throw for a missing entry.
 */
#include "game/foundation/constants/UIElementsConstantsHolder_SO.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/text/LocalizationHelper.h"

#include <stdexcept>

namespace Zentavo::Common {

namespace {

// E has to be given explicitly, since it cannot be deduced from the arguments, and it must be the
// map's key type; each absent value gets its own log line.
template <class E, class Map>
void ReportMissing(const Map& map, const std::string& asset, const char* field) {
    for (const E value : EnumValues<E>()) {
        if (!map.contains(value)) {
            engine::Debug::LogError("\"" + asset + "\": " + field + " has no entry for " +
                                    EnumToString(value));
        }
    }
}

} // namespace

std::string UIElementConstantsForRarity::LocalizedString() const {
    return LocalizationHelper::GetTranslation(localizedKey);
}

UIElementsConstantsHolder_SO& UIElementsConstantsHolder_SO::Instance() {
    auto* constants = engine::Resources::Load<UIElementsConstantsHolder_SO>(ResourceName);
    if (constants == nullptr) {
        throw std::runtime_error("the content has no interface constants \"" + std::string(ResourceName) +
                                 "\"");
    }
    return *constants;
}

void UIElementsConstantsHolder_SO::Describe(engine::reflect::Describer<UIElementsConstantsHolder_SO>& d) {
    using U = UIElementsConstantsHolder_SO;
    d.Field("rarityDict", "", &U::rarityDict);
    d.Field("carClassColorsDict", "", &U::carClassColorsDict);
    d.Field("carClassHeaderIcons", "", &U::carClassHeaderIcons);
    d.Field("carRaceTypeIcons", "", &U::carRaceTypeIcons);
    d.Field("carRaceTypeBadges", "", &U::carRaceTypeBadges);
    d.Field("localCurrencyLookUp", "", &U::localCurrencyLookUp);
    d.Field("difficultyColors", "", &U::difficultyColors);
}

void UIElementsConstantsHolder_SO::OnEnable() {
    ReportMissing<Rarity>(rarityDict, name, "rarityDict");
    ReportMissing<CarClass>(carClassColorsDict, name, "carClassColorsDict");
    ReportMissing<CarClass>(carClassHeaderIcons, name, "carClassHeaderIcons");
    ReportMissing<RaceType>(carRaceTypeIcons, name, "carRaceTypeIcons");
    ReportMissing<RaceType>(carRaceTypeBadges, name, "carRaceTypeBadges");
    ReportMissing<LocalCurrencyType>(localCurrencyLookUp, name, "localCurrencyLookUp");
    // This table is a vector indexed by the difficulty's integer value, so its size is checked in
    // place of its keys.
    if (difficultyColors.size() < EnumCount<Difficulty>()) {
        engine::Debug::LogError("\"" + name + "\": difficultyColors needs one colour per difficulty");
    }
}

engine::Color UIElementsConstantsHolder_SO::GetDifficultyColor(Difficulty difficulty) const {
    // A negative value would wrap to a huge index here, but the index is used only after both
    // tests below have passed.
    const auto index = static_cast<std::size_t>(EnumToInt(difficulty));
    if (!IsDefined(difficulty) || index >= difficultyColors.size()) {
        throw std::out_of_range("\"" + name + "\" has no colour for difficulty " + EnumToString(difficulty));
    }
    return difficultyColors[index];
}

const std::string* UIElementsConstantsHolder_SO::GetLocalCurrencySprite(LocalCurrencyType type,
                                                                        double amount) const {
    const auto found = localCurrencyLookUp.find(type);
    if (found == localCurrencyLookUp.end()) {
        throw std::out_of_range("\"" + name + "\" has no pictures for " + EnumToString(type));
    }
    const auto& table = found->second;
    // The first match from the back wins, so the entries must be in ascending order of amount.
    // With thresholds 0, 100 and 500, an amount of 250 skips 500 and returns the sprite of 100; an
    // amount equal to a threshold reaches it.
    for (auto entry = table.rbegin(); entry != table.rend(); ++entry) {
        if (entry->amount <= amount) {
            // The pointer refers to the string inside the table, so callers must not delete it or
            // keep it beyond the table's life.
            return &entry->sprite;
        }
    }
    // An empty table also ends here, so callers have to handle null even for a listed currency.
    return nullptr;
}

} // namespace Zentavo::Common
