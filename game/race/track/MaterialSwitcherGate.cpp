/*
 * Raises the material change event with this gate's settings, either when a player-tagged collider
 * enters or once after the additive scenes have loaded. MaterialSwitcherListener handles such an
 * event and ignores switch types other than its own.
 */
#include "game/race/track/MaterialSwitcherGate.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/foundation/events/CommonEventManager.h"

namespace Zentavo::TrackSpecific {

void MaterialSwitcherGate::ChangeMaterial() {
    EventManager::ChangeMaterial(switchType, groupIndexes, materialIndexToChange, direction);
}

void MaterialSwitcherGate::OnEnable() {
    Common::EventManager::OnAdditiveScenesLoaded.Subscribe(this,
                                                           &MaterialSwitcherGate::OnAdditiveScenesLoaded);
}

void MaterialSwitcherGate::OnDisable() {
    Common::EventManager::OnAdditiveScenesLoaded.Unsubscribe(this,
                                                             &MaterialSwitcherGate::OnAdditiveScenesLoaded);
}

void MaterialSwitcherGate::OnAdditiveScenesLoaded() {
    // Ends the subscription whether or not setAtStart is on, so one enabling gives at most one
    // change from loading. Driving through the trigger is not limited this way.
    Common::EventManager::OnAdditiveScenesLoaded.Unsubscribe(this,
                                                             &MaterialSwitcherGate::OnAdditiveScenesLoaded);
    if (setAtStart) {
        ChangeMaterial();
    }
}

void MaterialSwitcherGate::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag(playerTag)) {
        ChangeMaterial();
    }
}

} // namespace Zentavo::TrackSpecific
