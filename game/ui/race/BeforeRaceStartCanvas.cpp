/*
 * Hides its own object when the race-start event fires; the listening flag pairs one subscription
 * with one unsubscription, so a repeated enable adds no second handler and a disable without a
 * subscription does nothing.
 */
#include "game/ui/race/BeforeRaceStartCanvas.h"

#include "engine/core/GameObject.h"
#include "game/foundation/events/RaceEventManager.h"

namespace Zentavo::UI {

using RaceEvents = InGameSystem::Events::EventManager;

void BeforeRaceStartCanvas::OnEnable() {
    if (!listening) {
        RaceEvents::OnRaceStarted.Subscribe(this, &BeforeRaceStartCanvas::OnRaceStarted);
        listening = true;
    }
}

void BeforeRaceStartCanvas::OnDisable() {
    if (listening) {
        RaceEvents::OnRaceStarted.Unsubscribe(this, &BeforeRaceStartCanvas::OnRaceStarted);
        listening = false;
    }
}

void BeforeRaceStartCanvas::OnRaceStarted() {
    gameObject()->SetActive(false);
}

} // namespace Zentavo::UI
