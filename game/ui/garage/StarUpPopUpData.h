#pragma once

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

// The car to star up.
struct StarUpPopUpData {
    CarSystem::CarDatabase_SO* CarDatabase = nullptr;
};

} // namespace Zentavo::UI
