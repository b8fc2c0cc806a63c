#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/ElementBase.h"

#include <array>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class PerformancePart;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

// Points at the first free part slot of the shown upgrade type that a part the player owns could
// fill. The last slot is never pointed at.
class PerformancePartNotificationUI : public ElementBase {
public:
    static constexpr int SlotCount = 5;
    static constexpr int MarkedSlots = 4;

    PerformancePartNotificationUI() = default;
    PerformancePartNotificationUI(const PerformancePartNotificationUI& other) = default;

    // By slot index.
    std::array<engine::WeakRef<engine::Animator>, SlotCount> animators;
    std::array<engine::WeakRef<engine::GameObject>, SlotCount> fillGameObjects;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void Init(Common::CarUpgradeType type);
    void CheckPerformanceParts(Common::CarUpgradeType type);

    // The slot marked, or -1.
    int MarkedSlot() const { return markedSlot; }

private:
    void OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type);
    void OnPartInstalled(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type, int slot,
                         CarSystem::PerformancePart* part);
    void OnPartRemoved(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type, int slot);

    CarSystem::CarDatabase_SO* activeCar = nullptr;
    Common::CarUpgradeType carUpgradeType = Common::CarUpgradeType::ENGINE;
    int markedSlot = -1;
};

} // namespace Zentavo::UI
