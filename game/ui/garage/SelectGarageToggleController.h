#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/ToggleGroup.h"
#include "game/shell/ui/ElementBase.h"
#include "game/ui/garage/LockedGarageButton.h"
#include "game/ui/garage/SelectGarageToggle.h"

#include <functional>
#include <vector>

namespace Zentavo::CarSystem {
class Garage_SO;
}

namespace Zentavo::UI {

class LayoutHelperManager;

// The garage selector: five places, a numbered toggle for each garage the player has and a locked
// place for the rest. The garage given at Init (or the active car's) starts switched on.
class SelectGarageToggleController : public ElementBase {
public:
    static constexpr int GaragePlaces = 5;

    SelectGarageToggleController() = default;
    SelectGarageToggleController(const SelectGarageToggleController& other) = default;

    engine::WeakRef<LayoutHelperManager> layoutHelperManager;
    engine::WeakRef<LockedGarageButton> lockedGarageButtonPrefab;
    engine::WeakRef<SelectGarageToggle> togglePrefab;
    CarSystem::Garage_SO* garage_SO = nullptr;
    engine::WeakRef<engine::ToggleGroup> toggleGroup;
    std::function<void(int)> OnToggleOnAction;
    std::vector<engine::WeakRef<SelectGarageToggle>> selectGarageToggles;
    std::vector<engine::WeakRef<LockedGarageButton>> lockedGarageButtons;
    int carGarageIndex = -1;

    void Init(std::function<void(int)> onToggleOn);
    void Init(std::function<void(int)> onToggleOn, int garageIndex);
    void OnEnableInit() override;
    void OnDisableInit() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
