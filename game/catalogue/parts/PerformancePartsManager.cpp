/*
 * Decides which performance parts fit a car and how many copies are still free, and changes slots
 * through the holder found by car and upgrade type. Fitting and removing end alike: the slot
 * changes first, then the event, the analytics record and the save request follow, so that all of
 * them see the new state. This code stores no use counts but scans the holders of the unlocked
 * cars. InitAwake has to run before the scans mean anything, because a slot read from a save holds
 * only an id until it is filled.
 */
#include "game/catalogue/parts/PerformancePartsManager.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllPerformanceParts_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/foundation/save/SaveManager.h"

#include <stdexcept>

namespace Zentavo::CarSystem {

namespace {

// Looks only in the holder of the part's own upgrade type, which is enough because fitting demands
// that type. Parts are compared by address, so the argument must be the database's own object, not
// a copy. A part sitting in two open slots counts 2.
int UsingSlotsHolding(const CarDatabase_SO& car, const PerformancePart& part) {
    int count = 0;
    const auto& holder = car.GetCarUpgradeVariablesHolder()
                             .GetUpgradeVariableByType(part.RelatedUpgradeType())
                             .GetPerformancePartsHolder();
    for (const PerformancePart* fitted : holder.GetUsingPerformanceParts()) {
        count += fitted == &part ? 1 : 0;
    }
    return count;
}

} // namespace

// A database set from outside wins; otherwise the content's instance is looked up on first use and
// kept. Setting null again makes the next call repeat the lookup.
AllPerformanceParts_SO& PerformancePartsManager::Parts() {
    if (allPerformanceParts == nullptr) {
        allPerformanceParts = AllPerformanceParts_SO::Instance();
    }
    if (allPerformanceParts == nullptr) {
        throw std::runtime_error("the performance-parts manager has no parts database");
    }
    return *allPerformanceParts;
}

// Falls back to the global save manager, so a slot change made before InitAwake can still be
// saved. With no all-cars database the request is silently dropped.
void PerformancePartsManager::SaveCarsAtEndOfFrame() const {
    SaveSystem::SaveManager& manager =
        saveManager != nullptr ? *saveManager : SaveSystem::SaveManager::Instance();
    if (auto* cars = manager.AllCarsDatabase()) {
        cars->SaveAtEndOfTheFrame();
    }
}

void PerformancePartsManager::InitAwake() {
    saveManager = &SaveSystem::SaveManager::Instance();
    FillPerformanceParts();
}

// Visits one holder per upgrade type and unlocked car. Locked cars are passed over, so their slots
// keep the ids they were read with. The all-cars database must be loaded by now.
void PerformancePartsManager::FillPerformanceParts() {
    AllPerformanceParts_SO& parts = Parts();
    AllCarsDatabase_SO* cars = AllCarsDatabase_SO::Instance();
    for (const Common::CarUpgradeType type : Common::EnumValues<Common::CarUpgradeType>()) {
        for (CarDatabase_SO* car : cars->GetUnlockedCars()) {
            car->GetCarUpgradeVariablesHolder()
                .GetUpgradeVariableByType(type)
                .GetPerformancePartsHolder()
                .FillSOsFromIds(parts);
        }
    }
}

PerformancePart* PerformancePartsManager::GetPerformancePartyByID(std::string_view id) {
    return Parts().FindItemById(id);
}

// GENERIC waives only the maker: such a part fits cars of any manufacturer, but its class and
// upgrade type must still match.
bool PerformancePartsManager::IsPerformancePartCompatibleWithCar(const CarDatabase_SO& car,
                                                                 const PerformancePart& part,
                                                                 Common::CarUpgradeType upgradeType) {
    return upgradeType == part.RelatedUpgradeType() && part.CarClass() == car.CarClass() &&
           (part.CarManufacturer() == CarManufacturer::GENERIC ||
            part.CarManufacturer() == car.Manufacturer());
}

Query<PerformancePart>
PerformancePartsManager::GetCompatiblePerformanceParts(const CarDatabase_SO& car,
                                                       Common::CarUpgradeType upgradeType) {
    // The filter holds a pointer to the car, so the car must outlive the returned query.
    const CarDatabase_SO* target = &car;
    return Parts().AllParts().Where([target, upgradeType](const PerformancePart& part) {
        return IsPerformancePartCompatibleWithCar(*target, part, upgradeType);
    });
}

Query<PerformancePart>
PerformancePartsManager::GetAvailablePerformanceParts(const CarDatabase_SO& car,
                                                      Common::CarUpgradeType upgradeType) {
    return GetCompatiblePerformanceParts(car, upgradeType).Where([](const PerformancePart& part) {
        // With three copies, two in use passes and three in use does not; a part with no copies
        // never passes.
        return part.UseCount() < part.TotalCount();
    });
}

// Adds up copies, not different parts: two parts of the type with totals 2 and 3 give 5. Copies
// already fitted are included.
int PerformancePartsManager::GetOwnedPerformancePartsCount(Common::CarUpgradeType upgradeType) {
    int count = 0;
    for (const PerformancePart* part : Parts().AllParts()) {
        count += part->RelatedUpgradeType() == upgradeType ? part->TotalCount() : 0;
    }
    return count;
}

int PerformancePartsManager::GetPerformancePartUseCount(const PerformancePart& part) {
    int count = 0;
    for (const CarDatabase_SO* car : AllCarsDatabase_SO::Instance()->GetUnlockedCars()) {
        count += UsingSlotsHolding(*car, part);
    }
    return count;
}

Query<CarDatabase_SO> PerformancePartsManager::GetPerformancePartCars(const PerformancePart& part) {
    const PerformancePart* wanted = &part;
    // Testing for more than zero lists a car once even when several of its slots hold the part.
    // The part must outlive the query, which keeps its address.
    return AllCarsDatabase_SO::Instance()->GetUnlockedCars().Where(
        [wanted](const CarDatabase_SO& car) { return UsingSlotsHolding(car, *wanted) > 0; });
}

bool PerformancePartsManager::UsePerformancePartAtIndex(CarDatabase_SO& car, PerformancePart& part,
                                                        Common::CarUpgradeType upgradeType, int slotIndex) {
    // Both checks come before any change, so a refusal leaves the slot, the save and the analytics
    // alone. When every copy is in use this also refuses to refit a part into the slot it already
    // occupies.
    if (!IsPerformancePartCompatibleWithCar(car, part, upgradeType) || part.UseCount() >= part.TotalCount()) {
        return false;
    }
    car.GetCarUpgradeVariablesHolder()
        .GetUpgradeVariableByType(upgradeType)
        .GetPerformancePartsHolder()
        .UsePartAtIndex(slotIndex, &part);
    EventManager::PerformancePartInstalled(&car, upgradeType, slotIndex, &part);
    SendAnalytics(car, upgradeType);
    SaveCarsAtEndOfFrame();
    return true;
}

void PerformancePartsManager::RemovePerformancePartFromIndex(CarDatabase_SO& car,
                                                             Common::CarUpgradeType upgradeType,
                                                             int slotIndex) {
    car.GetCarUpgradeVariablesHolder()
        .GetUpgradeVariableByType(upgradeType)
        .GetPerformancePartsHolder()
        .RemovePartFromIndex(slotIndex);
    // Raised after the slot is cleared, and also when it was empty to begin with, since nothing
    // here checks for that.
    EventManager::PerformancePartRemoved(&car, upgradeType, slotIndex);
    SendAnalytics(car, upgradeType);
    SaveCarsAtEndOfFrame();
}

PerformancePartSlotRecord PerformancePartsManager::GetSlotRecord(const CarDatabase_SO& car,
                                                                 Common::CarUpgradeType upgradeType) {
    const auto& holder =
        car.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(upgradeType).GetPerformancePartsHolder();
    PerformancePartSlotRecord record;
    record.unlockedEmptySlot = holder.GetEmptySlotCount();
    record.unlockedInstalledSlot = holder.GetFullSlotCount();
    record.installablePP = static_cast<int>(GetAvailablePerformanceParts(car, upgradeType).Count());
    // What remains of the owned copies, such as those for other classes or makers and those fitted
    // to other cars. Owning 10, with 3 fitted here and 4 installable, gives 3.
    record.notInstallablePP =
        GetOwnedPerformancePartsCount(upgradeType) - record.unlockedInstalledSlot - record.installablePP;
    return record;
}

void PerformancePartsManager::SendAnalytics(const CarDatabase_SO& car, Common::CarUpgradeType upgradeType) {
    OnLogGaragePerformancePart.Raise(upgradeType, GetSlotRecord(car, upgradeType));
}

} // namespace Zentavo::CarSystem
