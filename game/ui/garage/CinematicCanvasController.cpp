/*
 * Turns one canvas on and off for two events, the cinematic one and the daily-reward one, by
 * passing their bool straight to the canvas. The subscriptions last from OnEnableInit to
 * OnDisableInit.
 */
#include "game/ui/garage/CinematicCanvasController.h"

#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::UI {

void CinematicCanvasController::OnEnableInit() {
    ElementBase::OnEnableInit();
    CarSystem::EventManager::OnCinematicPlayed.Subscribe(this, &CinematicCanvasController::SetCanvasEnabled);
    EventManager::OnMainMenuViewCarInfoUICanvasControlWhenDailyRewardPopedUp.Subscribe(
        this, &CinematicCanvasController::SetCanvasEnabled);
}

void CinematicCanvasController::OnDisableInit() {
    ElementBase::OnDisableInit();
    CarSystem::EventManager::OnCinematicPlayed.Unsubscribe(this,
                                                           &CinematicCanvasController::SetCanvasEnabled);
    EventManager::OnMainMenuViewCarInfoUICanvasControlWhenDailyRewardPopedUp.Unsubscribe(
        this, &CinematicCanvasController::SetCanvasEnabled);
}

void CinematicCanvasController::SetCanvasEnabled(bool value) {
    // The canvas is held weakly, so an event that comes after it has gone changes nothing.
    if (engine::Canvas* target = canvas.get()) {
        target->SetEnabled(value);
    }
}

} // namespace Zentavo::UI
