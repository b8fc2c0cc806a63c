/*
 * Works out which race lists are open and writes the answer into them. FirstInit fills in missing
 * data sources, after which UnlockCategories puts each list through the class check and then
 * through its category's rule. Both checks find other lists with GetCategory, which goes through
 * Lists() and so throws when no race-list database is set.
 */
#include "game/catalogue/unlock/RaceCategoryUnlockController.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/catalogue/unlock/RaceCategoryUnlockConstants.h"
#include "game/foundation/debug/ZDebug.h"
#include "game/foundation/save/SaveManager.h"

#include <array>
#include <stdexcept>

namespace Zentavo::CarSystem {

using Common::CarClass;

void RaceCategoryUnlockController::FirstInit() {
    ElementClassBase::FirstInit();
    if (raceCategoryUnlockConstants == nullptr) {
        raceCategoryUnlockConstants = RaceCategoryUnlockConstants::Instance();
    }
    if (allRaceListHolders_SO == nullptr) {
        // The cast gives nullptr for an object of another type, which Lists() later reports by
        // throwing.
        allRaceListHolders_SO =
            dynamic_cast<AllRaceListHolders_SO*>(SaveSystem::SaveManager::Instance().AllRaceListHoldersSO());
    }
}

const AllRaceListHolders_SO& RaceCategoryUnlockController::Lists() const {
    if (allRaceListHolders_SO == nullptr) {
        throw std::logic_error("the category unlocking has no race-list database");
    }
    return *allRaceListHolders_SO;
}

std::vector<RaceCategoryListHolder_SO*> RaceCategoryUnlockController::UnlockCategories() {
    std::vector<RaceCategoryListHolder_SO*> opened;
    for (RaceCategoryListHolder_SO* list : Lists().Items()) {
        if (list == nullptr) {
            continue;
        }
        // Read before the flag is overwritten, as only a change from closed to open goes into the
        // result.
        const bool wasUnlocked = list->IsUnlocked();
        list->SetIsUnlocked(IsCategoryUnlocked(*list));
        if (list->IsUnlocked() && !wasUnlocked) {
            opened.push_back(list);
        }
    }
    if (!opened.empty()) {
        // Lists() returns a const reference, so the save uses the pointer itself; the loop's call
        // to Lists() has already shown it is not null.
        allRaceListHolders_SO->SaveAtEndOfTheFrame();
    }
    return opened;
}

std::vector<RaceCategoryListHolder_SO*> RaceCategoryUnlockController::GetAllUnlockedCategories() const {
    std::vector<RaceCategoryListHolder_SO*> unlocked;
    for (RaceCategoryListHolder_SO* list : Lists().Items()) {
        if (list != nullptr && list->IsUnlocked()) {
            unlocked.push_back(list);
        }
    }
    return unlocked;
}

CarClass RaceCategoryUnlockController::BestUnlockedCategory() const {
    // Goes from the highest class down, so the first open one is the best.
    for (const CarClass carClass : std::array{CarClass::A, CarClass::B, CarClass::C, CarClass::D}) {
        if (IsClassUnlocked(carClass)) {
            return carClass;
        }
    }
    return CarClass::E;
}

bool RaceCategoryUnlockController::IsClassUnlocked(CarClass carClass) const {
    if (carClass == CarClass::E) {
        return true;
    }
    // Relies on class values rising by one per class. For D this gives E, so D opens once E's
    // Career list is finished; E has returned above, as nothing lies below it.
    const auto lower = static_cast<CarClass>(static_cast<int>(carClass) - 1);
    const RaceCategoryListHolder_SO* career = GetCategory(lower, RaceCategory::Career);
    return career != nullptr && career->IsCategoryFinished();
}

bool RaceCategoryUnlockController::IsCategoryUnlocked(const RaceCategoryListHolder_SO& list) const {
    return IsClassUnlocked(list.CarClass()) && IsRequirementsMet(list);
}

bool RaceCategoryUnlockController::OwnsCarFor(const RaceCategoryListHolder_SO& list,
                                              Common::RaceType raceType) const {
    // A database given through the setter takes precedence over the shared one.
    const AllCarsDatabase_SO* cars =
        allCarsDatabase != nullptr ? allCarsDatabase : AllCarsDatabase_SO::Instance();
    for (const CarDatabase_SO* car : cars->GetUnlockedCars()) {
        if (car->CarClass() == list.CarClass() && car->RaceType() == raceType) {
            return true;
        }
    }
    return false;
}

bool RaceCategoryUnlockController::IsRequirementsMet(const RaceCategoryListHolder_SO& list) const {
    const RaceCategoryUnlockData* data = raceCategoryUnlockConstants != nullptr
                                             ? raceCategoryUnlockConstants->DataFor(list.RaceCategory())
                                             : nullptr;
    // A category without a rule stays closed and is logged, rather than opening for lack of
    // demands.
    if (data == nullptr) {
        Helper::ZDebug::LogError(
            "no unlock rule for race category " + Common::EnumToString(list.RaceCategory()), true);
        return false;
    }
    // Owning a fitting car skips the race counts only; IsCategoryUnlocked has checked the class
    // before this.
    if (data->unlockIfUserHasCar && OwnsCarFor(list, data->raceTypeOfCar)) {
        return true;
    }
    // An empty list of demands falls through to true, so such a category opens together with its
    // class.
    for (const CategoryUnlockRequirement& requirement : data->requirements) {
        if (!requirement.IsMetBy(GetCategory(list.CarClass(), requirement.raceCategory))) {
            return false;
        }
    }
    return true;
}

RaceCategoryListHolder_SO* RaceCategoryUnlockController::GetCategory(CarClass carClass,
                                                                     RaceCategory raceCategory) const {
    return Lists().FindCategory(carClass, raceCategory);
}

} // namespace Zentavo::CarSystem
