#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/widgets/NotificationUI.h"

#include <array>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class PerformancePart;
class PerformancePartsManager;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

// Marks the first upgrade-type tab of the active car that has a free part slot and a part to fit.
class UpgradeTypeButtonPerformancePartNotificationUI : public NotificationUI {
public:
    static constexpr int UpgradeTypeCount = 6;

    UpgradeTypeButtonPerformancePartNotificationUI() = default;
    UpgradeTypeButtonPerformancePartNotificationUI(
        const UpgradeTypeButtonPerformancePartNotificationUI& other) = default;

    // One mark per upgrade type, by type.
    std::array<engine::WeakRef<engine::GameObject>, UpgradeTypeCount> notifications;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void Check();

    engine::GameObject* Shown() const { return notificationGO.get(); }

    // Whether the car's type has an empty open slot while a free part of that type fits the car.
    static bool HasPartToFit(CarSystem::CarDatabase_SO& car, Common::CarUpgradeType type,
                             CarSystem::PerformancePartsManager& parts);
    // The global part manager, or none.
    static CarSystem::PerformancePartsManager* GlobalParts();

private:
    void OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type);
    void OnPartInstalled(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type, int slot,
                         CarSystem::PerformancePart* part);
    void OnPartRemoved(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type, int slot);
    void OnPartCardEarned(CarSystem::PerformancePart* part, int count);
    void Hide();

    engine::WeakRef<engine::GameObject> notificationGO;
};

} // namespace Zentavo::UI
