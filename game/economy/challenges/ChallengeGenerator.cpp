#include "game/economy/challenges/ChallengeGenerator.h"

#include "engine/random/Random.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/foundation/common/EnumTable.h"

namespace Zentavo::Managers {

namespace {

Common::CarClass BestUnlockedCarClass() {
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    return allCars == nullptr ? Common::CarClass::E : allCars->GetBestUnlockedCarClass();
}

Common::CarClass ClassAbove(Common::CarClass carClass) {
    return Common::EnumFromInt<Common::CarClass>(Common::EnumToInt(carClass) + 1).value_or(carClass);
}

} // namespace

void RandomFillCarRelatedFields(CarRelatedChallengeMetaData& description) {
    if (engine::Random::value() < 0.5f) {
        description.FilterByCarClass = true;
        const Common::CarClass best = BestUnlockedCarClass();
        // The second draw is made for every class, A included, so the number of draws does not
        // depend on the player's cars.
        const bool takeClassAbove = engine::Random::value() < 0.5f;
        description.CarClass = best != Common::CarClass::A && takeClassAbove ? ClassAbove(best) : best;
    }
    if (engine::Random::value() < 0.5f) {
        description.FilterByRaceType = true;
        description.RaceType = static_cast<Common::RaceType>(engine::Random::Range(0, 3));
    }
}

} // namespace Zentavo::Managers
