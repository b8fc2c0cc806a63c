#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/unlock/RaceCategoryUnlockData.h"

#include <string_view>
#include <vector>

namespace Zentavo::CarSystem {

// The rule of each race category, indexed by the category's number and the same for every car class.
// Designer data, never saved.
class RaceCategoryUnlockConstants : public engine::DataAsset {
public:
    static constexpr std::string_view ResourceName = "RaceCategoryUnlockConstants";

    // The content's asset; nullptr when the content has none.
    static RaceCategoryUnlockConstants* Instance();

    // The category's rule, or nullptr when the table has none for it.
    const RaceCategoryUnlockData* DataFor(RaceCategory category) const;

    static void Describe(engine::reflect::Describer<RaceCategoryUnlockConstants>& d);

    std::vector<RaceCategoryUnlockData> categoryUnlockDatas;
};

} // namespace Zentavo::CarSystem
