#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/ElementBase.h"

#include <string>
#include <vector>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class CarModel_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

class CarModelContainerOwnedCars;
class LayoutHelperManager;

// The car models of one class in the owned-cars list, side by side under the class's badge.
class CarClassContainerOwnedCars : public ElementBase {
public:
    // One model of the class and its three versions (each may be missing).
    struct ContainerData {
        const CarSystem::CarModel_SO* carModel_SO = nullptr;
        CarSystem::CarDatabase_SO* streetCar = nullptr;
        CarSystem::CarDatabase_SO* driftCar = nullptr;
        CarSystem::CarDatabase_SO* dragCar = nullptr;
    };

    static constexpr float ModelWidth = 300.0f;
    static constexpr float ModelSpacing = 24.0f;
    static constexpr float Padding = 24.0f;

    CarClassContainerOwnedCars() = default;
    CarClassContainerOwnedCars(const CarClassContainerOwnedCars& other) = default;

    // The layout each model's container is made from (content/ui/<name>.json).
    std::string carModelContainerPrefab = "OwnedCarsModel";
    engine::WeakRef<LayoutHelperManager> layoutHelperManager;
    engine::WeakRef<engine::Transform> modelsParent;
    engine::WeakRef<engine::Text> classText;
    engine::WeakRef<engine::Image> classBG;

    static CarClassContainerOwnedCars* Attach(engine::GameObject& object);

    void OnEnableInit() override;
    void OnDisableInit() override;
    void Init(Common::CarClass carClass, std::vector<ContainerData> entries);

    Common::CarClass CarClass() const { return carClass; }
    const std::vector<engine::WeakRef<CarModelContainerOwnedCars>>& ModelContainers() const {
        return modelContainers;
    }

private:
    std::vector<ContainerData> containerData;
    std::vector<engine::WeakRef<CarModelContainerOwnedCars>> modelContainers;
    Common::CarClass carClass = Common::CarClass::E;
};

} // namespace Zentavo::UI
