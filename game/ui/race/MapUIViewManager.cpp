/*
 * Keeps the car strip in step with the active car. Showing the view reads the current car once and
 * then subscribes to changes; hiding it unsubscribes.
 */
#include "game/ui/race/MapUIViewManager.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/ui/garage/CarUI_ElementBase.h"

namespace Zentavo::UI {

void MapUIViewManager::OnEnableInit() {
    if (CarUI_ElementBase* info = carInfoUI.get()) {
        // The event reports only changes, and none are heard while the view is hidden, so the
        // current car has to be read at each showing.
        const CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance();
        info->SetActiveCar(cars != nullptr ? cars->ActiveCarDatabase() : nullptr, false);
    }
    ViewManagerBase::OnEnableInit();
    CarSystem::EventManager::OnActiveCarChanged.Subscribe(this, &MapUIViewManager::OnActiveCarChanged);
}

void MapUIViewManager::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    CarSystem::EventManager::OnActiveCarChanged.Unsubscribe(this, &MapUIViewManager::OnActiveCarChanged);
}

void MapUIViewManager::OnActiveCarChanged(CarSystem::CarDatabase_SO* car) {
    // The strip is a weak reference and may be gone when the event arrives.
    if (CarUI_ElementBase* info = carInfoUI.get()) {
        info->SetActiveCar(car, true);
    }
}

void MapUIViewManager::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    map.Remap(carInfoUI);
}

} // namespace Zentavo::UI
