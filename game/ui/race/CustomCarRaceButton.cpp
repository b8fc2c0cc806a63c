/*
 * Runs a race with a car supplied by the category instead of one picked by the player.
 * SetPreRaceData has a car drawn for the active race, GetPlayingCar reads it back from the
 * category, and SetRaceData writes it into the active race holder.
 */
#include "game/ui/race/CustomCarRaceButton.h"

#include "engine/log/Debug.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/RandomCarSetter.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"

#include <algorithm>

namespace Zentavo::UI {

// Aims two classes above the best unlocked one, capped at A. A best class three steps below A
// gives the one just under A; from two steps below, the result is A itself.
Common::CarClass CustomCarRaceButton::CarClassFor(Common::CarClass bestUnlocked) {
    return static_cast<Common::CarClass>(
        std::min(static_cast<int>(bestUnlocked) + 2, static_cast<int>(Common::CarClass::A)));
}

CarSystem::RandomCarRaceCategoryListHolder_SO* CustomCarRaceButton::RandomCarCategory() const {
    CarSystem::RaceCategoryListHolder_SO* category = RaceCategoryListHolder();
    auto* random = dynamic_cast<CarSystem::RandomCarRaceCategoryListHolder_SO*>(category);
    if (category != nullptr && random == nullptr) {
        engine::Debug::LogError("Race button: " + category->name +
                                " is not a category with a car of the day");
    }
    return random;
}

void CustomCarRaceButton::SetPreRaceData() {
    CarSystem::RandomCarRaceCategoryListHolder_SO* category = RandomCarCategory();
    if (category != nullptr && AllCars() != nullptr && category->ActiveRace() != nullptr) {
        // The draw comes before the base step, so the category already has its car when the base
        // prepares the race. Without a category, car database or active race, only the base step
        // runs.
        CarSystem::RandomCarSetter setter(category, category->ActiveRace(),
                                          CarClassFor(AllCars()->GetBestUnlockedCarClass()));
        setter.SetRandomCar();
    }
    RaceButton::SetPreRaceData();
}

CarSystem::CarDatabase_SO* CustomCarRaceButton::GetPlayingCar() {
    const CarSystem::RandomCarRaceCategoryListHolder_SO* category = RandomCarCategory();
    return category != nullptr ? category->PlayerCarToRaceWithInThisRace() : nullptr;
}

void CustomCarRaceButton::SetRaceData() {
    RaceButton::SetRaceData();
    if (InGameSystem::ActiveRaceVariablesHolder_SO* holder = Holder()) {
        // Written after the base step so that this choice is the one that stands. It is null when
        // the category is of another kind.
        holder->SetSelectedCarDatabase(GetPlayingCar());
    }
}

} // namespace Zentavo::UI
