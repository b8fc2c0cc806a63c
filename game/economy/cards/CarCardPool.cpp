/*
 * Sorts car cards by the class of their car; a card without a car falls under E.
 */
#include "game/economy/cards/CarCardPool.h"

#include "game/catalogue/cars/CarDatabase_SO.h"

namespace Zentavo::StoreSystem {

Common::CarClass CarCardPool::GetEnumOfObject(const CarCard& card) const {
    const CarSystem::CarDatabase_SO* car = card.CardObject();
    return car == nullptr ? Common::CarClass::E : car->CarClass();
}

} // namespace Zentavo::StoreSystem
