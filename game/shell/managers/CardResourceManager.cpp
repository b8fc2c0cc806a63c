/*
 * Builds a map from each car to the races that can reward it, by testing every car against the
 * race lists at set-up. Lookups then read only the map, so a later change to the catalogue shows
 * only after FindCarCardResources runs again.
 */
#include "game/shell/managers/CardResourceManager.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/store/PotentialReward.h"
#include "game/economy/store/Reward_Base.h"

namespace Zentavo::Managers {

namespace {

bool RewardsCar(const CarSystem::Race_SO_Base& race, const CarSystem::CarDatabase_SO* car) {
    for (const Common::PotentialReward& potential : race.rewards) {
        if (potential.Reward() != nullptr && potential.Reward()->CheckCarRewardIsExist(car)) {
            return true;
        }
    }
    return false;
}

} // namespace

void CardResourceManager::InitAwake() {
    // A database assigned before set-up is kept; only a missing one is taken from the global
    // instance.
    if (allCarsDatabase == nullptr) {
        allCarsDatabase = CarSystem::AllCarsDatabase_SO::Instance();
    }
    if (allRaceListHolders == nullptr) {
        allRaceListHolders = CarSystem::AllRaceListHolders_SO::Instance();
    }
    FindCarCardResources();
}

void CardResourceManager::FindCarCardResources() {
    // Needed for a rebuild, because emplace leaves an existing key's old races in place. It also
    // means that a missing database gives an empty map.
    _cardResourcesMap.clear();
    if (allCarsDatabase == nullptr || allRaceListHolders == nullptr) {
        return;
    }
    for (const CarSystem::CarDatabase_SO* car : allCarsDatabase->AllCars()) {
        std::vector<Common::ICardResource*> races;
        for (const CarSystem::RaceCategoryListHolder_SO* list : allRaceListHolders->Items()) {
            if (list == nullptr) {
                continue;
            }
            for (CarSystem::Race_SO_Base* race : list->RaceSoList()) {
                if (race != nullptr && RewardsCar(*race, car)) {
                    races.push_back(race);
                    // Leaves only the inner loop. If races 1 and 2 of the first list and race 3 of
                    // the second reward the car, it gets races 1 and 3.
                    break;
                }
            }
        }
        if (!races.empty()) {
            _cardResourcesMap.emplace(car, std::move(races));
        }
    }
}

// Returns a copy, so callers may change it freely; an unknown car and one without races both give
// an empty list.
std::vector<Common::ICardResource*>
CardResourceManager::GetCarCardResources(const CarSystem::CarDatabase_SO* car) const {
    const auto found = _cardResourcesMap.find(car);
    return found != _cardResourcesMap.end() ? found->second : std::vector<Common::ICardResource*>{};
}

} // namespace Zentavo::Managers
