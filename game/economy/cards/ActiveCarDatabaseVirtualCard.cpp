/*
 * Turns the virtual card into a real car card for the car that is active at the moment of the
 * call.
 */
#include "game/economy/cards/ActiveCarDatabaseVirtualCard.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/economy/cards/CarCard.h"

namespace Zentavo::StoreSystem {

std::shared_ptr<Card> ActiveCarDatabaseVirtualCard::GetDynamicCard() const {
    CarSystem::CarDatabase_SO* active = CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
    if (active == nullptr) {
        return nullptr;
    }
    // The count is worked out now; the new card keeps the NORMAL type and so returns it unchanged.
    return std::make_shared<CarCard>(CarCard::GetCount(*active, carCardCountType, 1), 1.0f, active);
}

} // namespace Zentavo::StoreSystem
