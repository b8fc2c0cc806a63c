#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ViewManagerBase.h"

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

class CarUI_ElementBase;

// The strip over the map that shows the car the player races with; it follows a change of car.
class MapUIViewManager final : public ViewManagerBase {
public:
    engine::WeakRef<CarUI_ElementBase> carInfoUI;

    void OnEnableInit() override;
    void OnDisableInit() override;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnActiveCarChanged(CarSystem::CarDatabase_SO* car);
};

} // namespace Zentavo::UI
