#pragma once

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::Managers {

// The car the screens send to the car-unlock scene (a new car, or one whose star went up): set
// before the scene is loaded, read by the scene's driver and its unlock sequence.
class CarUnlockSceneData {
public:
    CarUnlockSceneData() = delete;

    static CarSystem::CarDatabase_SO* CarDatabase() { return carDatabase; }
    static void SetCarDatabase(CarSystem::CarDatabase_SO* car) { carDatabase = car; }

private:
    static inline CarSystem::CarDatabase_SO* carDatabase = nullptr;
};

} // namespace Zentavo::Managers
