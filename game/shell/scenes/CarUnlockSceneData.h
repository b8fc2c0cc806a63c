#pragma once

#include <cstdint>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::Managers {

// Why the car-unlock scene is shown: a car just unlocked, or a car earning its next star.
enum class CarUnlockSceneDataType : std::int32_t {
    Undefined = 0,
    Unlock = 1,
    StarUp = 2,
};

// The car the screens send to the car-unlock scene and the kind of visit: set before the scene is
// loaded, read by the scene's driver, its unlock sequence and its screen. The screen puts the kind
// back to Undefined when it hides, so a later visit opened without a kind is an unlock.
class CarUnlockSceneData {
public:
    CarUnlockSceneData() = delete;

    static CarSystem::CarDatabase_SO* CarDatabase() { return carDatabase; }
    static void SetCarDatabase(CarSystem::CarDatabase_SO* car) { carDatabase = car; }

    static CarUnlockSceneDataType CarUnlockSceneType() { return carUnlockSceneType; }
    static void SetCarUnlockSceneType(CarUnlockSceneDataType type) { carUnlockSceneType = type; }

private:
    static inline CarSystem::CarDatabase_SO* carDatabase = nullptr;
    static inline CarUnlockSceneDataType carUnlockSceneType = CarUnlockSceneDataType::Undefined;
};

} // namespace Zentavo::Managers
