#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"
#include "game/ui/garage/CarInfoBaseUI.h"

#include <array>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class CarModel_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

class CarCardInOwnedCars;
class LayoutHelperManager;

// One car model in the owned-cars list: its name and class over its street, drift and drag cards.
class CarModelContainerOwnedCars : public ElementBase {
public:
    static constexpr int CardCount = 3;

    CarModelContainerOwnedCars() = default;
    CarModelContainerOwnedCars(const CarModelContainerOwnedCars& other) = default;

    engine::WeakRef<LayoutHelperManager> layoutHelperManager;
    CarInfoBaseUI carInfoBaseUI;
    // Street, drift, drag.
    std::array<engine::WeakRef<CarCardInOwnedCars>, CardCount> carCards;

    // Adds the container to an object laid out like the OwnedCarsModel layout.
    static CarModelContainerOwnedCars* Attach(engine::GameObject& object);

    void OnEnableInit() override;
    void OnDisableInit() override;
    void Init(const CarSystem::CarModel_SO* model, CarSystem::CarDatabase_SO* streetCar,
              CarSystem::CarDatabase_SO* driftCar, CarSystem::CarDatabase_SO* dragCar);
};

} // namespace Zentavo::UI
