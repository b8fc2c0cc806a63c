/*
 * Keeps a panel's information block in step with the active car while the panel is enabled.
 * OnEnableInit fills the block and subscribes to the catalogue's car events, and OnDisableInit
 * releases the picture and ends the subscriptions. Upgrades and stars lead to a full refill and a
 * layout rebuild, while part changes rewrite only the vehicle points.
 */
#include "game/ui/garage/CarInfoUI.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"

namespace Zentavo::UI {

using CarEvents = CarSystem::EventManager;

void CarInfoUI::FirstInit() {
    carInfoBaseUI.Init(activeCar);
}

void CarInfoUI::OnEnableInit() {
    ElementBase::OnEnableInit();
    if (activeCar != nullptr) {
        SetActiveCarValues();
    }
    // These subscriptions pass a plain this, so each needs its matching Unsubscribe in
    // OnDisableInit; an event added here must be added there too.
    CarEvents::OnCarUpgraded.Subscribe(this, &CarInfoUI::OnCarUpgraded);
    CarEvents::OnPerformancePartInstalled.Subscribe(this, &CarInfoUI::OnPartInstalled);
    CarEvents::OnPerformancePartRemoved.Subscribe(this, &CarInfoUI::OnPartRemoved);
    CarEvents::OnCarStarEarned.Subscribe(this, &CarInfoUI::OnCarStarEarned);
    // Comes after the values are written, so the layouts are rebuilt around the new texts.
    RebuildLayouts();
}

void CarInfoUI::OnDisableInit() {
    ElementBase::OnDisableInit();
    carInfoBaseUI.OnDisableInitInternal();
    CarEvents::OnCarUpgraded.Unsubscribe(this, &CarInfoUI::OnCarUpgraded);
    CarEvents::OnPerformancePartInstalled.Unsubscribe(this, &CarInfoUI::OnPartInstalled);
    CarEvents::OnPerformancePartRemoved.Unsubscribe(this, &CarInfoUI::OnPartRemoved);
    CarEvents::OnCarStarEarned.Unsubscribe(this, &CarInfoUI::OnCarStarEarned);
}

// Also reached from OnCarStarEarned without a check of activeCar; Init returns on null.
void CarInfoUI::SetActiveCarValues() {
    carInfoBaseUI.Init(activeCar);
}

void CarInfoUI::RebuildLayouts() {
    for (const auto& layout : layoutHelperManagers) {
        if (LayoutHelperManager* alive = layout.get()) {
            alive->EnableAndDisableLayoutImmediately();
        }
    }
}

void CarInfoUI::OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType) {
    // The events are shared by all cars, so one for a car other than the panel's is ignored.
    if (car != nullptr && car == activeCar) {
        SetActiveCarValues();
        RebuildLayouts();
    }
}

void CarInfoUI::OnPartInstalled(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType, int,
                                CarSystem::PerformancePart*) {
    // Installing and removing a part share one path, and the layouts are not rebuilt for it.
    RewriteVehiclePoints(car);
}

void CarInfoUI::OnPartRemoved(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType, int) {
    RewriteVehiclePoints(car);
}

// The points are read afresh from the car instead of being worked out from the part in the event.
void CarInfoUI::RewriteVehiclePoints(const CarSystem::CarDatabase_SO* car) {
    if (car != nullptr && car == activeCar) {
        carInfoBaseUI.SetCarVPText(car->GetCarUpgradeVariablesHolder().GetVehiclePoint());
    }
}

void CarInfoUI::OnCarStarEarned(CarSystem::CarDatabase_SO*) {
    // Any car's star may change what this panel shows of its own car's standing.
    SetActiveCarValues();
    // Runs for any car's star, as the handler doesn't look at its argument.
    RebuildLayouts();
}

} // namespace Zentavo::UI
