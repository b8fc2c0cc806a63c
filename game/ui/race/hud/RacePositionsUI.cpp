/*
 * Writes the player's place and the size of the field into text labels. The total is written once,
 * in the first init, so totalCarCount must be set before that; the place is rewritten on each
 * position event received between enable and disable.
 */
#include "game/ui/race/hud/RacePositionsUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/variables/IntVariable.h"

#include <string>

namespace Zentavo::UI {

void RacePositionsUI::FirstInit() {
    if (engine::Text* total = totalCarCountText.get()) {
        total->SetText(std::to_string(totalCarCount));
    }
    // Called by hand so that the place is filled in before the first event arrives.
    EventManager_OnUpdatePositionTexts();
}

void RacePositionsUI::OnEnableInit() {
    ElementBase::OnEnableInit();
    InGameSystem::EventManager::OnUpdatePositionTexts.Subscribe(
        this, &RacePositionsUI::EventManager_OnUpdatePositionTexts);
    SetShown(true);
}

void RacePositionsUI::OnDisableInit() {
    ElementBase::OnDisableInit();
    InGameSystem::EventManager::OnUpdatePositionTexts.Unsubscribe(
        this, &RacePositionsUI::EventManager_OnUpdatePositionTexts);
    SetShown(false);
}

void RacePositionsUI::EventManager_OnUpdatePositionTexts() {
    if (engine::Text* position = racePositionsText.get()) {
        // With no position variable wired, the place reads "1".
        position->SetText(std::to_string(myCarPosition != nullptr ? myCarPosition->Value : 1));
    }
}

void RacePositionsUI::SetShown(bool shown) {
    for (const auto* text :
         {&racePositionsText, &positionLabelText, &positionSlashText, &totalCarCountText}) {
        if (engine::Text* alive = text->get()) {
            alive->gameObject()->SetActive(shown);
        }
    }
}

} // namespace Zentavo::UI
