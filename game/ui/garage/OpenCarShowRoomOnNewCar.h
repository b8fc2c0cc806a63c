#pragma once

#include "engine/core/Routine.h"
#include "game/shell/ui/ElementBase.h"

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

// Takes the player to the car-unlock scene as soon as a car of the catalogue has become
// unlockable, a frame after the main menu first shows.
class OpenCarShowRoomOnNewCar : public ElementBase {
public:
    OpenCarShowRoomOnNewCar() = default;
    OpenCarShowRoomOnNewCar(const OpenCarShowRoomOnNewCar& other) = default;

    CarSystem::CarDatabase_SO* unlockableCar = nullptr;

    void FirstInit() override;

private:
    engine::Routine GoToCarUnlockScene();
};

} // namespace Zentavo::UI
