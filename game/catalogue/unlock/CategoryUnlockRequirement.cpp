/*
 * Compares another category's finished and started races with two minimums.
 */
#include "game/catalogue/unlock/CategoryUnlockRequirement.h"

#include "game/catalogue/races/RaceCategoryListHolder_SO.h"

namespace Zentavo::CarSystem {

bool CategoryUnlockRequirement::IsMetBy(const RaceCategoryListHolder_SO* other) const {
    // Both must hold: demanding 3 finishes and 5 starts, 3 and 4 fail.
    return other != nullptr &&
           static_cast<float>(afterRacePlay) <= static_cast<float>(other->RaceFinishCount()) &&
           other->RacePlayCount() >= afterRaceStart;
}

} // namespace Zentavo::CarSystem
