#pragma once

#include "engine/events/ScopedSubscription.h"
#include "game/tutorial/TutorialStepCondition.h"

#include <optional>
#include <string>
#include <utility>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class PerformancePartsManager;
} // namespace Zentavo::CarSystem

namespace Zentavo::Tutorial {

// Met while the active car has an open, empty performance-part slot and the player owns a part that
// fits it: the first such slot, by upgrade type in order (engine first) and then by slot, is written
// into the scratch space (its index under slotIndexSaveName, its upgrade type under
// upgradeTypeSaveName). Checked at entry, on a change of the active car, on an upgrade of the active car
// and on part cards earned while not met.
class OnActiveCarHaveAvailableSlotForPerformancePartCondition final : public TutorialStepCondition {
public:
    std::string slotIndexSaveName;
    std::string upgradeTypeSaveName;

    void OnEnableInit(TutorialStepGraph& graph) override;
    void OnDisableInit() override;
    bool IsConditionMet() override { return isMet; }

    // The first free slot of the car that a part the player owns fits, as (type index, slot), or none.
    static std::optional<std::pair<int, int>> FindSlot(CarSystem::CarDatabase_SO& car,
                                                       CarSystem::PerformancePartsManager& parts);

private:
    void Check();

    TutorialStepGraph* graph = nullptr;
    engine::ScopedSubscription partEarned;
    engine::ScopedSubscription carChanged;
    engine::ScopedSubscription carUpgraded;
    bool isMet = false;
};

} // namespace Zentavo::Tutorial
