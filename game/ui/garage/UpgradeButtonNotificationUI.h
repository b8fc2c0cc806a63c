#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "game/shell/ui/widgets/NotificationUI.h"

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

// The mark on the main menu's upgrade button: shown when the active car has a stage the wallet can
// pay, or a free part slot and a part to fit it. Checked a moment after the menu shows, and again
// when the active car changes or the player comes back from the upgrade screen.
class UpgradeButtonNotificationUI : public NotificationUI {
public:
    static constexpr float CheckDelaySeconds = 0.2f;

    UpgradeButtonNotificationUI() = default;
    UpgradeButtonNotificationUI(const UpgradeButtonNotificationUI& other) = default;

    engine::WeakRef<engine::GameObject> notificationGO;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void Check();

    // Whether the active car has something worth the upgrade screen.
    static bool HasSomethingToDo(CarSystem::CarDatabase_SO& car);

private:
    void Restart();
    void OnActiveCarChanged(CarSystem::CarDatabase_SO* car);
    void Hide();
    engine::Routine CheckLater();
};

} // namespace Zentavo::UI
