/*
 * Searches the active car for an empty performance-part slot that an owned part fits, and
 * publishes the result to the step graph's scratch space. Entry runs the search once and then
 * subscribes to the events that can change its outcome; each handler leads back to the same check.
 * Leaving the step drops the subscriptions and the graph pointer.
 */
#include "game/tutorial/conditions/OnActiveCarHaveAvailableSlotForPerformancePartCondition.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/parts/PerformancePartsHolder.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/tutorial/TutorialStepGraph.h"

namespace Zentavo::Tutorial {

namespace {

using CarHub = CarSystem::EventManager;
// FindSlot casts 0 to 5 straight to CarUpgradeType, so this count has to stay in step with that
// enum's values.
constexpr int UpgradeTypeCount = 6;

} // namespace

std::optional<std::pair<int, int>>
OnActiveCarHaveAvailableSlotForPerformancePartCondition::FindSlot(CarSystem::CarDatabase_SO& car,
                                                                  CarSystem::PerformancePartsManager& parts) {
    for (int type = 0; type < UpgradeTypeCount; ++type) {
        const auto upgradeType = static_cast<Common::CarUpgradeType>(type);
        const auto& holder = car.GetCarUpgradeVariablesHolder()
                                 .GetUpgradeVariableByType(upgradeType)
                                 .GetPerformancePartsHolder();
        for (int slot = 0; slot < CarSystem::PerformancePartsHolder::SlotCount; ++slot) {
            // The slot state is tested first, so the parts lookup runs just for empty slots.
            if (holder.GetState(slot) == CarSystem::PerformancePartSlotState::Empty &&
                parts.GetAvailablePerformanceParts(car, upgradeType).Any()) {
                // Type comes first and slot second; both are ints, so the compiler would not
                // notice a swap. Slot 2 of type 1 comes back as (1, 2).
                return std::make_pair(type, slot);
            }
        }
    }
    return std::nullopt;
}

void OnActiveCarHaveAvailableSlotForPerformancePartCondition::Check() {
    const auto* cars = CarSystem::AllCarsDatabase_SO::Instance();
    CarSystem::CarDatabase_SO* car = cars != nullptr ? cars->ActiveCarDatabase() : nullptr;
    const auto* registry = Managers::ReferenceManager_Global::Instance();
    CarSystem::PerformancePartsManager* parts =
        registry != nullptr ? registry->performancePartsManager.get() : nullptr;
    // Returning here leaves isMet and the scratch values as they were.
    if (car == nullptr || parts == nullptr || graph == nullptr) {
        return;
    }
    const auto found = FindSlot(*car, *parts);
    // The result can also turn a met condition unmet. The scratch space then keeps the last slot
    // found, so its values count only while the condition is met.
    isMet = found.has_value();
    if (found) {
        graph->SetTempData(slotIndexSaveName, found->second);
        graph->SetTempData(upgradeTypeSaveName, static_cast<Common::CarUpgradeType>(found->first));
    }
}

void OnActiveCarHaveAvailableSlotForPerformancePartCondition::OnEnableInit(TutorialStepGraph& stepGraph) {
    isMet = false;
    // Has to be set before Check, which gives up without a graph.
    graph = &stepGraph;
    Check();
    using Earned = decltype(CarHub::OnPerformancePartCardEarned)::Handler;
    partEarned = CarHub::OnPerformancePartCardEarned.SubscribeScoped(
        Earned::Keyed(this, [this](CarSystem::PerformancePart*, int) {
            // While the condition is met, another earned part is ignored: a new search could find
            // a slot of an earlier upgrade type and move the saved target in the middle of the
            // step.
            if (!isMet) {
                Check();
            }
        }));
    using Changed = decltype(CarHub::OnActiveCarChanged)::Handler;
    carChanged = CarHub::OnActiveCarChanged.SubscribeScoped(
        Changed::Keyed(this, [this](CarSystem::CarDatabase_SO*) { Check(); }));
    using Upgraded = decltype(CarHub::OnCarUpgraded)::Handler;
    carUpgraded = CarHub::OnCarUpgraded.SubscribeScoped(
        Upgraded::Keyed(this, [this](CarSystem::CarDatabase_SO* car, Common::CarUpgradeType) {
            const auto* cars = CarSystem::AllCarsDatabase_SO::Instance();
            // Upgrades of other cars cannot change the result.
            if (cars != nullptr && car == cars->ActiveCarDatabase()) {
                Check();
            }
        }));
}

void OnActiveCarHaveAvailableSlotForPerformancePartCondition::OnDisableInit() {
    // The handlers capture this object, so their subscriptions must end with the step.
    partEarned.Reset();
    carChanged.Reset();
    carUpgraded.Reset();
    graph = nullptr;
}

} // namespace Zentavo::Tutorial
