#pragma once

#include <vector>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class RaceCategoryListHolder_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

// The cars that may enter a category's active race, the category, and the vehicle points the race
// asks for (-1 when it asks for none).
struct SelectCarPopUpData {
    std::vector<CarSystem::CarDatabase_SO*> carList;
    CarSystem::RaceCategoryListHolder_SO* raceCategoryListHolder = nullptr;
    int targetVp = -1;
};

} // namespace Zentavo::UI
