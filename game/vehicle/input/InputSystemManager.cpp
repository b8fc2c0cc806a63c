/*
 * Raises the override-input-controller event with true when the scene object starts.
 */
#include "game/vehicle/input/InputSystemManager.h"

#include "game/foundation/events/RaceEventManager.h"

void InputSystemManager::Start() {
    Zentavo::InGameSystem::Events::EventManager::FireOnOverrideInputController(true);
}
