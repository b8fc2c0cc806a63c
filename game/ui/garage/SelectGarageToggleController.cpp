/*
 * Builds the row of garage places each time the selector is enabled and destroys it when it is
 * disabled. Init only stores the callback and the starting garage, and OnEnableInit reads the
 * starting garage once, so Init has to come before the enable for that choice to count. A toggle
 * that goes on passes its index through a small forwarding function to the stored callback.
 */
#include "game/ui/garage/SelectGarageToggleController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/catalogue/Garage_SO.h"
#include "game/shell/ui/ElementBaseInstantiationHelper.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"

namespace Zentavo::UI {

// Leaves carGarageIndex alone, so an index given earlier through the other overload still decides
// which toggle starts on.
void SelectGarageToggleController::Init(std::function<void(int)> onToggleOn) {
    OnToggleOnAction = std::move(onToggleOn);
}

void SelectGarageToggleController::Init(std::function<void(int)> onToggleOn, int garageIndex) {
    OnToggleOnAction = std::move(onToggleOn);
    carGarageIndex = garageIndex;
}

void SelectGarageToggleController::OnEnableInit() {
    ElementBase::OnEnableInit();
    if (garage_SO == nullptr) {
        garage_SO = CarSystem::Garage_SO::Instance();
    }
    const SelectGarageToggle* toggleTemplate = togglePrefab.get();
    const LockedGarageButton* lockedTemplate = lockedGarageButtonPrefab.get();
    // Both templates are needed before anything is made; with one absent the row stays empty
    // rather than half filled.
    if (garage_SO == nullptr || toggleTemplate == nullptr || lockedTemplate == nullptr) {
        return;
    }
    engine::Transform* parent = toggleTemplate->transform()->parent();
    const int garages = garage_SO->GarageCount();
    // With 2 garages this makes toggles for 0 and 1, and the next loop makes locked places for 2,
    // 3 and 4. With 7 garages it stops after five toggles and the next loop does not run.
    for (int i = 0; i < garages && i < GaragePlaces; ++i) {
        auto* made = ElementBaseInstantiationHelper::InstantiateElementBase<SelectGarageToggle>(
            *toggleTemplate,
            [this, i](SelectGarageToggle* toggle) {
                toggle->gameObject()->name = "Garage " + std::to_string(i + 1);
                // The stored callback is looked up when the toggle fires, so a later Init also
                // takes effect for toggles already made.
                toggle->Init(toggleGroup.get(), i, [this](int index) {
                    if (OnToggleOnAction) {
                        OnToggleOnAction(index);
                    }
                });
            },
            parent, true);
        made->gameObject()->SetActive(true);
        selectGarageToggles.emplace_back(made);
    }
    for (int i = garages; i < GaragePlaces; ++i) {
        auto* made = ElementBaseInstantiationHelper::InstantiateElementBase<LockedGarageButton>(
            *lockedTemplate,
            [i](LockedGarageButton* button) {
                button->gameObject()->name = "Locked " + std::to_string(i + 1);
                button->Init(i);
            },
            parent, true);
        made->gameObject()->SetActive(true);
        lockedGarageButtons.emplace_back(made);
    }
    // A negative carGarageIndex means no garage was given. An index past the last toggle switches
    // none on.
    const int selected = carGarageIndex >= 0 ? carGarageIndex : garage_SO->ActiveGarageIndex();
    if (selected >= 0 && selected < static_cast<int>(selectGarageToggles.size())) {
        if (SelectGarageToggle* toggle = selectGarageToggles[static_cast<std::size_t>(selected)].get()) {
            if (engine::Toggle* own = toggle->toggle.get()) {
                own->SetIsOn(true);
            }
        }
    }
    if (LayoutHelperManager* layout = layoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
}

void SelectGarageToggleController::OnDisableInit() {
    ElementBase::OnDisableInit();
    for (const auto& button : lockedGarageButtons) {
        ElementBaseInstantiationHelper::DestroyElementBase(button.get(), true);
    }
    for (const auto& toggle : selectGarageToggles) {
        ElementBaseInstantiationHelper::DestroyElementBase(toggle.get(), true);
    }
    // The lists must be empty before the next enable, because the starting toggle is found by
    // position: entry i has to be garage i.
    lockedGarageButtons.clear();
    selectGarageToggles.clear();
}

void SelectGarageToggleController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(layoutHelperManager);
    map.Remap(lockedGarageButtonPrefab);
    map.Remap(togglePrefab);
    map.Remap(toggleGroup);
}

} // namespace Zentavo::UI
