#pragma once

#include "game/catalogue/RaceCategory.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/save/SaveableScriptableObject.h"

namespace Zentavo::CarSystem {

// One race list of a category and class with the player's progress on it: unlocked or not, the
// active race, races finished and started, the highest race started. Saved in the race-list database
// by id; a list that is not unlocked counts as default and is left out.
class RaceCategoryListHolder_SO : public SaveSystem::SaveableScriptableObject {
public:
    int activeRaceIndex = 0;
    int raceFinishCount = 0;
    int racePlayCount = 0;
    int lastPlayedIndex = -1;
    bool IsUnlocked = false;

    CarSystem::RaceCategory GetRaceCategory() const { return raceCategory; }
    Zentavo::Common::CarClass GetCarClass() const { return carClass; }

    bool IsDefault() const override { return !IsUnlocked; }
    void SetToDefaultValues() override {
        IsUnlocked = false;
        activeRaceIndex = 0;
        raceFinishCount = 0;
        racePlayCount = 0;
        lastPlayedIndex = -1;
    }

    static void Describe(engine::reflect::Describer<RaceCategoryListHolder_SO>& d) {
        using R = RaceCategoryListHolder_SO;
        d.Field("activeRaceIndex", "ari", &R::activeRaceIndex);
        d.Field("raceFinishCount", "rfc", &R::raceFinishCount);
        d.Field("racePlayCount", "rpc", &R::racePlayCount);
        d.Field("lastPlayedIndex", "lpi", &R::lastPlayedIndex);
        d.Field("raceCategory", "", &R::raceCategory);
        d.Field("carClass", "", &R::carClass);
        d.Field("IsUnlocked", "ul", &R::IsUnlocked);
        d.Base<SaveSystem::SaveableScriptableObject>();
    }

private:
    CarSystem::RaceCategory raceCategory = CarSystem::RaceCategory::Money_Grinder;
    Zentavo::Common::CarClass carClass = Zentavo::Common::CarClass::E;
};

} // namespace Zentavo::CarSystem
