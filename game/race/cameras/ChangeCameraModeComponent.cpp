/*
 * Changes the camera mode when a collider with the tag enters, and on its exit hands back whatever
 * ChangeKarvoCameraMode returned at entry, so the exit depends on an earlier enter.
 */
#include "game/race/cameras/ChangeCameraModeComponent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/foundation/events/RaceEventManager.h"

namespace Zentavo::InGameSystem {

void ChangeCameraModeComponent::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag(tagName)) {
        oldMode = Events::EventManager::ChangeKarvoCameraMode(changeModeTo);
    }
}

void ChangeCameraModeComponent::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject()->CompareTag(tagName)) {
        Events::EventManager::ChangeKarvoCameraMode(oldMode);
    }
}

} // namespace Zentavo::InGameSystem
