/*
 * Looks up race lists by class and category, in a throwing form for callers that need the list and
 * a null-returning one for those that can do without; both share one linear search.
 */
#include "game/catalogue/AllRaceListHolders_SO.h"

#include "engine/assets/Resources.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/catalogue/CatalogueContentCheck.h"

#include <stdexcept>

namespace Zentavo::CarSystem {

AllRaceListHolders_SO* AllRaceListHolders_SO::Instance() {
    RegisterCatalogueAssetTypes();
    return engine::Resources::Load<AllRaceListHolders_SO>(ResourceName);
}

RaceCategoryListHolder_SO* AllRaceListHolders_SO::FindCategory(Common::CarClass carClass,
                                                               RaceCategory raceCategory) const {
    // The first match wins, so of two lists with the same pair the later is never returned;
    // CatalogueContentCheck reports such a pair.
    for (RaceCategoryListHolder_SO* list : items) {
        // Entries can be null when the content names no asset, hence the test before the calls.
        if (list != nullptr && list->CarClass() == carClass && list->RaceCategory() == raceCategory) {
            return list;
        }
    }
    return nullptr;
}

RaceCategoryListHolder_SO* AllRaceListHolders_SO::GetCategory(Common::CarClass carClass,
                                                              RaceCategory raceCategory) const {
    RaceCategoryListHolder_SO* list = FindCategory(carClass, raceCategory);
    if (list == nullptr) {
        throw std::out_of_range("no " + Common::EnumToString(raceCategory) + " race list for class " +
                                Common::EnumToString(carClass));
    }
    return list;
}

void AllRaceListHolders_SO::OnEnable() {
    CatalogueContentCheck::Report(CatalogueContentCheck::Check(*this));
}

void AllRaceListHolders_SO::Describe(engine::reflect::Describer<AllRaceListHolders_SO>& d) {
    d.Base<SaveSystem::SaveableDatabaseRootOnly<RaceCategoryListHolder_SO>>();
}

} // namespace Zentavo::CarSystem
