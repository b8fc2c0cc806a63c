/*
 * Hides a set of scenery objects while the race runs and shows them when the finish-line event
 * arrives. OnEnable subscribes and hides, and the handler shows the objects and ends its own
 * subscription.
 */
#include "game/race/track/FinishPointCustomDrawer.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/foundation/events/RaceEventManager.h"

namespace Zentavo::InGameSystem {

void FinishPointCustomDrawer::ShowObjects(bool value) {
    for (const engine::WeakRef<engine::GameObject>& object : gameObjectsToShowWhenTriggered) {
        // An object that no longer exists gives null and is skipped, so the rest of the list is
        // still switched.
        if (engine::GameObject* shown = object.get()) {
            shown->SetActive(value);
        }
    }
}

void FinishPointCustomDrawer::OnEnable() {
    Events::EventManager::OnShowFinishLineObjects.Subscribe(
        this, &FinishPointCustomDrawer::OnShowFinishLineObjects);
    ShowObjects(false);
}

void FinishPointCustomDrawer::OnDisable() {
    Events::EventManager::OnShowFinishLineObjects.Unsubscribe(
        this, &FinishPointCustomDrawer::OnShowFinishLineObjects);
}

void FinishPointCustomDrawer::OnShowFinishLineObjects() {
    ShowObjects(true);
    // Further events change nothing until OnEnable runs again, which hides the objects and
    // subscribes anew.
    Events::EventManager::OnShowFinishLineObjects.Unsubscribe(
        this, &FinishPointCustomDrawer::OnShowFinishLineObjects);
}

void FinishPointCustomDrawer::RemapReferences(const engine::CloneMap& map) {
    for (engine::WeakRef<engine::GameObject>& object : gameObjectsToShowWhenTriggered) {
        map.Remap(object);
    }
}

} // namespace Zentavo::InGameSystem
