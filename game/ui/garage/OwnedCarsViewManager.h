#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/ViewManagerBase.h"
#include "game/ui/garage/CarClassContainerOwnedCars.h"

#include <string>
#include <utility>
#include <vector>

namespace Zentavo::UI {

class LayoutHelperManager;
class LeftBarControllerOwnedCars;

// Every car of the catalogue, by class from E to A and within a class by model, each model with its
// street, drift and drag version. The containers are made each time the view shows and removed when
// it hides.
class OwnedCarsViewManager : public ViewManagerBase {
public:
    using ContainerData = CarClassContainerOwnedCars::ContainerData;

    OwnedCarsViewManager() = default;
    OwnedCarsViewManager(const OwnedCarsViewManager& other) = default;

    // The layout each class's container is made from (content/ui/<name>.json).
    std::string carClassContainerOwnedCarsPrefab = "OwnedCarsClass";
    engine::WeakRef<LayoutHelperManager> layoutHelperManager;
    engine::WeakRef<LeftBarControllerOwnedCars> leftBarControllerOwnedCars;
    engine::WeakRef<engine::Transform> spawnTransform;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // The catalogue grouped by class (E first), each class's models in catalogue order.
    static std::vector<std::pair<Common::CarClass, std::vector<ContainerData>>> GroupCatalogue();

    const std::vector<engine::WeakRef<CarClassContainerOwnedCars>>& ClassContainers() const {
        return carClassContainers;
    }

private:
    std::vector<engine::WeakRef<CarClassContainerOwnedCars>> carClassContainers;
    std::vector<std::pair<Common::CarClass, std::vector<ContainerData>>> carListData;
};

} // namespace Zentavo::UI
