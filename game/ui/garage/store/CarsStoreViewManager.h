#pragma once

#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "game/shell/ui/ViewManagerBase.h"

#include <functional>
#include <vector>

namespace Zentavo::UI {

class AllCarStoreManufacturerSetterButton;

// The store's car page: its class buttons, and one button per maker of the catalogue, in the
// order the catalogue first names them, each leading into the all-cars store with that filter.
class CarsStoreViewManager final : public ViewManagerBase {
public:
    // Makes a maker's button under the parent, still asleep; nullptr when it cannot.
    using ButtonFactory = std::function<AllCarStoreManufacturerSetterButton*(engine::Transform*)>;

    engine::WeakRef<engine::Transform> carManufacturerParent;
    ButtonFactory allCarStoreManufacturerSetterButtonPrefab;

    CarsStoreViewManager() = default;
    CarsStoreViewManager(const CarsStoreViewManager&) = default;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    const std::vector<engine::WeakRef<AllCarStoreManufacturerSetterButton>>& CarManufacturers() const {
        return carManufacturers;
    }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::vector<engine::WeakRef<AllCarStoreManufacturerSetterButton>> carManufacturers;
};

} // namespace Zentavo::UI
