/*
 * Passes enable, disable and tick calls on to the elements of one race type. FirstInit decides
 * whether the group takes part in the race, and a group of another type switches its elements off
 * instead.
 */
#include "game/ui/race/hud/RaceTypeRelatedUIElements.h"

#include "engine/core/GameObject.h"
#include "game/shell/ui/ElementBaseUpdate.h"

#include <algorithm>

namespace Zentavo::UI {

void RaceTypeRelatedUIElements::FirstInit(Common::RaceType activeRaceType) {
    if (activeRaceType != raceType) {
        DisableElementGameObjects();
        // Returning here leaves updateElementCount at its default of 0, so ticking this group
        // would do nothing.
        return;
    }
    // Each element's own first init runs with its first enable, which follows at once.
    updateElementCount = static_cast<int>(updateElements.size());
}

void RaceTypeRelatedUIElements::OnEnableInit() {
    for (const auto& element : initElements) {
        if (ElementBase* alive = element.get()) {
            alive->OnEnableInit();
        }
    }
}

void RaceTypeRelatedUIElements::OnDisableInit() {
    for (const auto& element : initElements) {
        // An element that is already disabled gets no second disable call.
        if (ElementBase* alive = element.get(); alive != nullptr && alive->Enabled()) {
            alive->OnDisableInit();
        }
    }
}

void RaceTypeRelatedUIElements::UpdateInit(float deltaTime) {
    // The smaller of the two keeps the index in range if the list has shrunk since first init;
    // elements added since then are not ticked.
    const int count = std::min(updateElementCount, static_cast<int>(updateElements.size()));
    for (int i = 0; i < count; ++i) {
        if (ElementBaseUpdate* alive = updateElements[static_cast<std::size_t>(i)].get()) {
            alive->UpdateInit(deltaTime);
        }
    }
}

void RaceTypeRelatedUIElements::DisableElementGameObjects() {
    const auto switchOff = [](ElementBase* element) {
        if (element == nullptr) {
            return;
        }
        element->gameObject()->SetActive(false);
        // An element in both lists passes through here twice, so its state is checked before each
        // disable call.
        if (element->Enabled()) {
            element->OnDisableInit();
        }
    };
    for (const auto& element : initElements) {
        switchOff(element.get());
    }
    for (const auto& element : updateElements) {
        switchOff(element.get());
    }
}

} // namespace Zentavo::UI
