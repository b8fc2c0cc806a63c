/*
 * Re-evaluates an objective on request, storing the result before raising the event so listeners
 * that call IsAchieved see the new state.
 */
#include "game/catalogue/races/ObjectiveBase.h"

namespace Zentavo::CarSystem {

void ObjectiveBase::InitBeforeRace(RaceCategoryListHolder_SO*, CarDatabase_SO*) {}

void ObjectiveBase::CheckIfAchieved() {
    const bool before = isAchieved;
    isAchieved = AchievedControl();
    if (isAchieved != before) {
        OnObjectiveStateChanged.Raise(isAchieved);
    }
}

} // namespace Zentavo::CarSystem
