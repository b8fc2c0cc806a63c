#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/drivers/DynamicDifficulty.h"
#include "game/foundation/common/CarEnums.h"

#include <map>
#include <string>

namespace Zentavo::CarSystem {

// Shared race constants: category names, descriptions and icons, the placeholder brand icons per race
// type, the tuning by which a race scales an opponent's stats against the player's car, and the
// thresholds of the difficulty classes. Designer data, never saved.
class RaceConstants_SO : public engine::DataAsset {
public:
    static constexpr float easyDifficulty = -0.3f;
    static constexpr float normalDifficulty = 0.4f;
    static constexpr float hardDifficulty = 2.2f;

    std::map<RaceCategory, std::string> categoryNameKeys;
    std::map<RaceCategory, std::string> categoryInfoKeys;
    // Addresses of the icons.
    std::map<RaceCategory, std::string> categoryIcons;
    std::map<Common::RaceType, std::string> brandPlaceHolderCategoryIcons;
    float upgradeDifferenceMultiplier = 0.0f;
    float upgradeDifferenceMaximum = 0.0f;
    float upgradeDifferenceMinimumUpgradeValue = 0.0f;
    float maxVPDifferenceForMaxMultiplier = 0.0f;
    float maxMultiplierForMaxVPDifference = 0.0f;
    // How opponents are levelled in each category; a category without a rule has none.
    CategoryDifficultyTypes categoryDifficultyTypes;

    static void Describe(engine::reflect::Describer<RaceConstants_SO>& d);
};

} // namespace Zentavo::CarSystem
