#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/Query.h"
#include "game/foundation/save/IDefaultValueCheckForSave.h"
#include "game/foundation/save/ISetToDefaultValues.h"

#include <optional>
#include <string>
#include <vector>

namespace Zentavo::CarSystem {

class AllPerformanceParts_SO;
class PerformancePart;
class UpgradeVariable;

// The five performance-part slots of one upgrade type of one car, saved as {"ids":[five part ids or
// null]}.
//
// Saved ids are turned into fitted parts at start-up (FillSOsFromIds). Until then a slot keeps the id
// it was read with, and that id counts and is written like a fitted part: a save made before the
// parts are filled keeps them instead of dropping them. Once filled, an id that names no part is gone.
class PerformancePartsHolder : public SaveSystem::IDefaultValueCheckForSave,
                               public SaveSystem::ISetToDefaultValues {
public:
    static constexpr int SlotCount = 5;

    PerformancePartsHolder();

    void Init(UpgradeVariable* owner) { upgradeVariable = owner; }
    UpgradeVariable* OwnerUpgradeVariable() const { return upgradeVariable; }

    // The slot's state from the slot unlock data, the owner's stage and its car's stars.
    PerformancePartSlotState GetState(int index) const;
    int GetEmptySlotCount() const;
    int GetFullSlotCount() const;
    int GetUnlockStage(int index) const;
    int GetRequiredStar(int index) const;
    PerformancePart* GetPerformancePart(int index) const;
    bool IsPerformancePartsAvailable() const { return !performanceParts.empty(); }
    // The parts of the open, fitted slots, slot order, read afresh on each enumeration.
    Query<PerformancePart> GetUsingPerformanceParts() const;

    // Fits the part (or nothing) into the slot; a part already there is taken out first.
    void UsePartAtIndex(int index, PerformancePart* part);
    void RemovePartFromIndex(int index);
    // Fits the part of each slot's saved id; unknown or empty ids leave the slot empty.
    void FillSOsFromIds(const AllPerformanceParts_SO& allPerformanceParts);

    // What each slot would be saved as: the fitted part's id, else the id read back and not yet filled.
    std::vector<std::optional<std::string>> SavedIds() const;

    bool IsDefault() const override;
    void SetToDefaultValues() override;

    static void Describe(engine::reflect::Describer<PerformancePartsHolder>& d);

private:
    void SetSavedIds(std::vector<std::optional<std::string>> ids);
    bool IsValidIndex(int index) const { return index >= 0 && index < SlotCount; }

    UpgradeVariable* upgradeVariable = nullptr;
    std::vector<std::optional<std::string>> performancePartsIds;
    std::vector<PerformancePart*> performanceParts;
};

} // namespace Zentavo::CarSystem
