/*
 * Keeps at most one part mark lit among the upgrade-type tabs. Enabling, and each upgrade, part
 * fitted, part removed or part card earned while enabled, runs Check, which clears the old mark
 * and searches the types again from the first. notificationGO remembers the lit mark, so Hide can
 * put out exactly that one. HasPartToFit and GlobalParts are static and need no instance of this
 * widget.
 */
#include "game/ui/garage/UpgradeTypeButtonPerformancePartNotificationUI.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/parts/PerformancePartsHolder.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/shell/ReferenceManager_Global.h"

namespace Zentavo::UI {

namespace {
using Events = CarSystem::EventManager;
using Self = UpgradeTypeButtonPerformancePartNotificationUI;
} // namespace

bool UpgradeTypeButtonPerformancePartNotificationUI::HasPartToFit(CarSystem::CarDatabase_SO& car,
                                                                  Common::CarUpgradeType type,
                                                                  CarSystem::PerformancePartsManager& parts) {
    const CarSystem::UpgradeVariable& variable =
        car.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type);
    // The slot count is tested first, so the search for available parts is skipped when the type
    // has no empty slot.
    return variable.GetPerformancePartsHolder().GetEmptySlotCount() > 0 &&
           parts.GetAvailablePerformanceParts(car, type).Any();
}

CarSystem::PerformancePartsManager* UpgradeTypeButtonPerformancePartNotificationUI::GlobalParts() {
    const Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance();
    // Null covers both a missing reference manager and a missing part manager, so callers need a
    // single test.
    return global != nullptr ? global->performancePartsManager.get() : nullptr;
}

void UpgradeTypeButtonPerformancePartNotificationUI::OnEnableInit() {
    NotificationUI::OnEnableInit();
    Events::OnCarUpgraded.Subscribe(this, &Self::OnCarUpgraded);
    Events::OnPerformancePartInstalled.Subscribe(this, &Self::OnPartInstalled);
    Events::OnPerformancePartRemoved.Subscribe(this, &Self::OnPartRemoved);
    Events::OnPerformancePartCardEarned.Subscribe(this, &Self::OnPartCardEarned);
    // Changes made while this was disabled raised no handler here, so the state is worked out
    // afresh on every enable.
    Check();
}

void UpgradeTypeButtonPerformancePartNotificationUI::OnDisableInit() {
    NotificationUI::OnDisableInit();
    Events::OnCarUpgraded.Unsubscribe(this, &Self::OnCarUpgraded);
    Events::OnPerformancePartInstalled.Unsubscribe(this, &Self::OnPartInstalled);
    Events::OnPerformancePartRemoved.Unsubscribe(this, &Self::OnPartRemoved);
    Events::OnPerformancePartCardEarned.Unsubscribe(this, &Self::OnPartCardEarned);
    // Also forgets the mark, so the next enable starts with nothing lit.
    Hide();
}

void UpgradeTypeButtonPerformancePartNotificationUI::Check() {
    // Clearing comes first so that every way out below, including no car and no type that
    // qualifies, leaves no outdated mark lit.
    Hide();
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    CarSystem::CarDatabase_SO* car = allCars != nullptr ? allCars->ActiveCarDatabase() : nullptr;
    CarSystem::PerformancePartsManager* parts = GlobalParts();
    if (car == nullptr || parts == nullptr) {
        return;
    }
    // The loop index serves as both the enum value and the place in notifications, so
    // UpgradeTypeCount, the enum's order and the array's order must stay in step. With 6 types the
    // index runs from 0 to 5.
    for (int type = 0; type < UpgradeTypeCount; ++type) {
        if (!HasPartToFit(*car, static_cast<Common::CarUpgradeType>(type), *parts)) {
            continue;
        }
        if (engine::GameObject* mark = notifications[static_cast<std::size_t>(type)].get()) {
            // Stored so that the next Hide can find this mark again.
            notificationGO = mark;
            mark->SetActive(true);
            PlayTween(mark);
        }
        // The search stops at the first type that qualifies: if types 2 and 4 both have a part to
        // fit, only 2 is marked, and 4 gets its turn once 2 no longer qualifies.
        return;
    }
}

// The handlers ignore their arguments and recheck the active car in full, since a change to one
// type can move the mark to another.
void UpgradeTypeButtonPerformancePartNotificationUI::OnCarUpgraded(CarSystem::CarDatabase_SO*,
                                                                   Common::CarUpgradeType) {
    Check();
}

void UpgradeTypeButtonPerformancePartNotificationUI::OnPartInstalled(CarSystem::CarDatabase_SO*,
                                                                     Common::CarUpgradeType, int,
                                                                     CarSystem::PerformancePart*) {
    Check();
}

void UpgradeTypeButtonPerformancePartNotificationUI::OnPartRemoved(CarSystem::CarDatabase_SO*,
                                                                   Common::CarUpgradeType, int) {
    Check();
}

void UpgradeTypeButtonPerformancePartNotificationUI::OnPartCardEarned(CarSystem::PerformancePart*, int) {
    Check();
}

void UpgradeTypeButtonPerformancePartNotificationUI::Hide() {
    if (engine::GameObject* mark = notificationGO.get()) {
        // The notification is ended while its object is still active, and the object is switched
        // off after that.
        HideNotification(mark);
        mark->SetActive(false);
    }
    notificationGO = nullptr;
}

} // namespace Zentavo::UI
