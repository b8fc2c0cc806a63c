/*
 * Marks the first empty part slot of one upgrade type on the active car when parts are available
 * for it. CheckPerformanceParts clears all markers and then looks for a slot to mark. Init runs it
 * for a given type, and while the element is enabled the upgrade, install and remove events run it
 * again for the remembered type.
 */
#include "game/ui/garage/PerformancePartNotificationUI.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/parts/PerformancePartsHolder.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/ui/garage/UpgradeTypeButtonPerformancePartNotificationUI.h"

namespace Zentavo::UI {

namespace {
using Events = CarSystem::EventManager;
using Self = PerformancePartNotificationUI;
} // namespace

void PerformancePartNotificationUI::OnEnableInit() {
    ElementBase::OnEnableInit();
    Events::OnCarUpgraded.Subscribe(this, &Self::OnCarUpgraded);
    Events::OnPerformancePartInstalled.Subscribe(this, &Self::OnPartInstalled);
    Events::OnPerformancePartRemoved.Subscribe(this, &Self::OnPartRemoved);
}

// Undoes the three subscriptions of OnEnableInit; a new subscription there needs its counterpart
// here. Events raised while the element is disabled do not update the marker.
void PerformancePartNotificationUI::OnDisableInit() {
    ElementBase::OnDisableInit();
    Events::OnCarUpgraded.Unsubscribe(this, &Self::OnCarUpgraded);
    Events::OnPerformancePartInstalled.Unsubscribe(this, &Self::OnPartInstalled);
    Events::OnPerformancePartRemoved.Unsubscribe(this, &Self::OnPartRemoved);
}

void PerformancePartNotificationUI::Init(Common::CarUpgradeType type) {
    CheckPerformanceParts(type);
}

void PerformancePartNotificationUI::CheckPerformanceParts(Common::CarUpgradeType type) {
    carUpgradeType = type;
    // Stays -1 when nothing gets marked, whichever way the method ends.
    markedSlot = -1;
    // Every slot is cleared first, because the marked slot may have changed since the last run. If
    // slot 0 was marked and has since been filled, its marker goes out here before a later slot
    // can get one.
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (engine::Animator* animator = animators[static_cast<std::size_t>(slot)].get()) {
            animator->SetEnabled(false);
        }
        if (engine::GameObject* fill = fillGameObjects[static_cast<std::size_t>(slot)].get()) {
            fill->SetActive(false);
        }
    }
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    // Read again on each run, so a change of active car is picked up at the next check.
    activeCar = allCars != nullptr ? allCars->ActiveCarDatabase() : nullptr;
    CarSystem::PerformancePartsManager* parts = UpgradeTypeButtonPerformancePartNotificationUI::GlobalParts();
    // The null checks come first because the availability query uses both pointers. With no part
    // available, all slots stay unmarked even if some are empty.
    if (activeCar == nullptr || parts == nullptr ||
        !parts->GetAvailablePerformanceParts(*activeCar, type).Any()) {
        return;
    }
    const CarSystem::PerformancePartsHolder& holder =
        activeCar->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type).GetPerformancePartsHolder();
    // Only the slots below MarkedSlots are candidates, whereas the clearing loop covers all
    // SlotCount slots. A slot in any state other than Empty is passed over.
    for (int slot = 0; slot < MarkedSlots; ++slot) {
        if (holder.GetState(slot) != CarSystem::PerformancePartSlotState::Empty) {
            continue;
        }
        // Recorded even when the slot has no live animator or fill object to show it.
        markedSlot = slot;
        if (engine::Animator* animator = animators[static_cast<std::size_t>(slot)].get()) {
            animator->SetEnabled(true);
        }
        if (engine::GameObject* fill = fillGameObjects[static_cast<std::size_t>(slot)].get()) {
            fill->SetActive(true);
        }
        // Leaving here keeps the marker to a single slot, the lowest empty one.
        return;
    }
}

void PerformancePartNotificationUI::OnCarUpgraded(CarSystem::CarDatabase_SO*, Common::CarUpgradeType) {
    // The event's car and type are ignored: whatever was upgraded, the check is repeated for the
    // active car and the type shown here.
    CheckPerformanceParts(carUpgradeType);
}

void PerformancePartNotificationUI::OnPartInstalled(CarSystem::CarDatabase_SO*, Common::CarUpgradeType, int,
                                                    CarSystem::PerformancePart*) {
    CheckPerformanceParts(carUpgradeType);
}

void PerformancePartNotificationUI::OnPartRemoved(CarSystem::CarDatabase_SO*, Common::CarUpgradeType, int) {
    // A removed part can empty a lower slot than the marked one, and the full recheck then moves
    // the marker down to it.
    CheckPerformanceParts(carUpgradeType);
}

} // namespace Zentavo::UI
