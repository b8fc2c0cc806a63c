/*
 * Loads the unlock table and finds a category's rule by position.
 */
#include "game/catalogue/unlock/RaceCategoryUnlockConstants.h"

#include "engine/assets/Resources.h"
#include "game/catalogue/CatalogueAssetTypes.h"

namespace Zentavo::CarSystem {

RaceCategoryUnlockConstants* RaceCategoryUnlockConstants::Instance() {
    // Registered before the load, so the asset's type is known when it is read.
    RegisterCatalogueAssetTypes();
    return engine::Resources::Load<RaceCategoryUnlockConstants>(ResourceName);
}

const RaceCategoryUnlockData* RaceCategoryUnlockConstants::DataFor(RaceCategory category) const {
    // A negative value turns into a huge index here and fails the size test, giving nullptr.
    const auto index = static_cast<std::size_t>(category);
    return index < categoryUnlockDatas.size() ? &categoryUnlockDatas[index] : nullptr;
}

void RaceCategoryUnlockConstants::Describe(engine::reflect::Describer<RaceCategoryUnlockConstants>& d) {
    d.Field("categoryUnlockDatas", "", &RaceCategoryUnlockConstants::categoryUnlockDatas);
}

} // namespace Zentavo::CarSystem
