/*
 * Reports a judged shift of the player's car to the race event, the gear-up sound and analytics,
 * in that order. The base class calls it after the final drive ratio has been changed. The three
 * reports are independent: without a registry the event is still sent, while the sound and the log
 * entry are skipped.
 */
#include "game/race/drag/DragPlayerController.h"

#include "game/foundation/audio/AudioPlayerRace_SO.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/services/AnalyticsManager.h"

namespace Zentavo::InGameSystem {

void DragPlayerController::SendGearShiftEvent(Common::ShiftQuality quality) {
    Events::EventManager::DragShiftQuality(static_cast<int>(quality));
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    if (Common::AudioPlayerRace_SO* audio = registry != nullptr ? registry->AudioPlayerRace_SO() : nullptr) {
        audio->PlayGearUp(quality);
    }
    const ActiveRaceVariablesHolder_SO* holder =
        registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
    const CarSystem::RaceCategoryListHolder_SO* category =
        holder != nullptr ? holder->SelectedRaceCategoryListHolder() : nullptr;
    Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance();
    // The log entry needs both the race list and the analytics service. The index is raised by
    // one, so a last played index of 0 is logged as race 1.
    if (category != nullptr && analytics != nullptr) {
        analytics->LogFirstGearShift(category->ID().value_or(""), category->LastPlayedIndex() + 1, quality);
    }
}

} // namespace Zentavo::InGameSystem
