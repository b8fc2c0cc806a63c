/*
 * Listens to checkpoint passes and sorts them by car: the player's passes are remembered, and this
 * car's own passes send the gap to its AI driver. DelayInit looks up both transforms and the
 * driver, which the handler compares and uses through weak references.
 */
#include "game/race/positions/PlayerCheckPointDifferenceCalculatorComponent.h"

#include "engine/core/Transform.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/vehicle/proxy/AIKarvoProxyController.h"

namespace Zentavo::InGameSystem {

namespace {

using RaceEvents = Events::EventManager;

} // namespace

void PlayerCheckPointDifferenceCalculatorComponent::DelayInit() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const ActiveRaceVariablesHolder_SO* holder =
        registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
    const CarSystem::CarDatabase_SO* player = holder != nullptr ? holder->SelectedCarDatabase() : nullptr;
    // The player's transform comes from the selected car's data, while this car's is the
    // component's own. If there is no selected car the reference is null and the player's index
    // stays at its last value.
    playerCarTransform = player != nullptr ? player->RuntimeTransform() : nullptr;
    currentCarTransform = transform();
    aIKarvoProxyController = GetComponent<KARVOTranslator::AIKarvoProxyController>();
}

void PlayerCheckPointDifferenceCalculatorComponent::OnEnableInit() {
    RaceEvents::OnCheckPointPassed.Subscribe(
        this, &PlayerCheckPointDifferenceCalculatorComponent::EventManager_OnCheckPointPassed);
}

void PlayerCheckPointDifferenceCalculatorComponent::OnDisableInit() {
    RaceEvents::OnCheckPointPassed.Unsubscribe(
        this, &PlayerCheckPointDifferenceCalculatorComponent::EventManager_OnCheckPointPassed);
}

void PlayerCheckPointDifferenceCalculatorComponent::EventManager_OnCheckPointPassed(engine::Transform* car,
                                                                                    int index) {
    // Rejected first, since a null car would otherwise equal a null transform reference below.
    if (car == nullptr) {
        return;
    }
    if (car == playerCarTransform.get()) {
        // Only stored. The driver learns of the player's progress when its own car next passes a
        // checkpoint.
        playerCarCheckPointIndex = index;
    } else if (car == currentCarTransform.get()) {
        if (KARVOTranslator::AIKarvoProxyController* proxy = aIKarvoProxyController.get()) {
            // With the player at 7 and this car passing 5 the driver gets 2; passing 9 instead
            // gives -2. Until the player's first recorded pass the index counts as 0.
            proxy->SetKARVO_AI_PlayerCheckPointDifference(playerCarCheckPointIndex - index);
        }
    }
}

} // namespace Zentavo::InGameSystem
