#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/foundation/save/SaveableDatabaseRootOnly.h"

// The saved database of every race list of the game, one per (class, category) pair that exists,
// saved as {"it":[lists with progress]}.

namespace Zentavo::CarSystem {

// Every race list with the player's progress through it.
class AllRaceListHolders_SO : public SaveSystem::SaveableDatabaseRootOnly<RaceCategoryListHolder_SO> {
public:
    static constexpr const char* ResourceName = "AllRaceListHolders_SO";
    static AllRaceListHolders_SO* Instance();

    // The first list of that class and category; throws std::out_of_range when there is none.
    RaceCategoryListHolder_SO* GetCategory(Common::CarClass carClass, RaceCategory raceCategory) const;
    // The same, nullptr when there is none.
    RaceCategoryListHolder_SO* FindCategory(Common::CarClass carClass, RaceCategory raceCategory) const;

    // Checks the content and logs what is wrong with it.
    void OnEnable() override;

    static void Describe(engine::reflect::Describer<AllRaceListHolders_SO>& d);
};

} // namespace Zentavo::CarSystem
