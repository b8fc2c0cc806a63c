#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/widgets/NotificationUI.h"

#include <array>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

// Marks the upgrade-type tab of the active car's cheapest open stage when the wallet can pay it.
class UpgradeTypeButtonUpgradeNotificationUI : public NotificationUI {
public:
    static constexpr int UpgradeTypeCount = 6;

    UpgradeTypeButtonUpgradeNotificationUI() = default;
    UpgradeTypeButtonUpgradeNotificationUI(const UpgradeTypeButtonUpgradeNotificationUI& other) = default;

    // One mark per upgrade type, by type.
    std::array<engine::WeakRef<engine::GameObject>, UpgradeTypeCount> notifications;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void Check();

    // The mark shown, or none.
    engine::GameObject* Shown() const { return notificationGO.get(); }

private:
    void OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type);
    void Hide();

    engine::WeakRef<engine::GameObject> notificationGO;
};

} // namespace Zentavo::UI
