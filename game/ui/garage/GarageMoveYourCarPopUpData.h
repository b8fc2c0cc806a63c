#pragma once

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

// The car to move to another garage and the garage it stands in.
struct GarageMoveYourCarPopUpData {
    CarSystem::CarDatabase_SO* carDatabase = nullptr;
    int carGarageIndex = -1;
};

// The car to move, its garage and the garage chosen for it.
struct GarageIsFullPopUpData {
    CarSystem::CarDatabase_SO* carDatabase = nullptr;
    int carGarageIndex = -1;
    int selectedGarageIndex = -1;
};

} // namespace Zentavo::UI
