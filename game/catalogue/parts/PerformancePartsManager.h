#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/events/Event.h"
#include "game/catalogue/Query.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <string_view>

// Fitting performance parts: which parts fit a car, how many copies are free, fitting and removing
// (each saves the cars at the end of the frame and sends the garage's analytics record), and at
// start-up turning every saved slot id of the unlocked cars back into a fitted part, before anything
// writes the all-cars database.

namespace Zentavo::SaveSystem {
class SaveManager;
}

namespace Zentavo::CarSystem {

class AllPerformanceParts_SO;
class CarDatabase_SO;
class PerformancePart;

// The slot counts the garage's analytics record for one upgrade type of a car.
struct PerformancePartSlotRecord {
    int unlockedEmptySlot = 0;
    int unlockedInstalledSlot = 0;
    int installablePP = 0;
    int notInstallablePP = 0;
};

// The performance-parts sub-manager of the global manager; see the banner above.
class PerformancePartsManager : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    void InitAwake() override;
    void OnEnableInit() override {}
    void OnDisableInit() override {}

    // The parts database; the content's when not set.
    void SetAllPerformanceParts(AllPerformanceParts_SO* parts) { allPerformanceParts = parts; }

    void FillPerformanceParts();
    PerformancePart* GetPerformancePartyByID(std::string_view id);
    static bool IsPerformancePartCompatibleWithCar(const CarDatabase_SO& car, const PerformancePart& part,
                                                   Common::CarUpgradeType upgradeType);
    Query<PerformancePart> GetCompatiblePerformanceParts(const CarDatabase_SO& car,
                                                         Common::CarUpgradeType upgradeType);
    // The compatible parts with a free copy.
    Query<PerformancePart> GetAvailablePerformanceParts(const CarDatabase_SO& car,
                                                        Common::CarUpgradeType upgradeType);
    // Copies of every class and maker for the upgrade type.
    int GetOwnedPerformancePartsCount(Common::CarUpgradeType upgradeType);
    // Open, fitted slots of the unlocked cars that hold the part.
    int GetPerformancePartUseCount(const PerformancePart& part);
    // The unlocked cars holding the part in an open slot, each once.
    Query<CarDatabase_SO> GetPerformancePartCars(const PerformancePart& part);

    // False, changing nothing, when the part does not fit or has no free copy.
    bool UsePerformancePartAtIndex(CarDatabase_SO& car, PerformancePart& part,
                                   Common::CarUpgradeType upgradeType, int slotIndex);
    void RemovePerformancePartFromIndex(CarDatabase_SO& car, Common::CarUpgradeType upgradeType,
                                        int slotIndex);

    PerformancePartSlotRecord GetSlotRecord(const CarDatabase_SO& car, Common::CarUpgradeType upgradeType);
    // Hands the slot record of the car's upgrade type to the analytics; the screens also call it after
    // a pack is opened or a slot opens.
    void SendAnalytics(const CarDatabase_SO& car, Common::CarUpgradeType upgradeType);

    // The garage's performance-part analytics record, for the analytics manager to log.
    static inline engine::Event<Common::CarUpgradeType, PerformancePartSlotRecord> OnLogGaragePerformancePart;

private:
    void SaveCarsAtEndOfFrame() const;

    AllPerformanceParts_SO& Parts();

    AllPerformanceParts_SO* allPerformanceParts = nullptr;
    SaveSystem::SaveManager* saveManager = nullptr;
};

} // namespace Zentavo::CarSystem
