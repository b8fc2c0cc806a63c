#include "game/race/CarCheckPointController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/KARVO_AIBrakeZone.h"

namespace Zentavo::InGameSystem {

namespace {

using RaceEvents = InGameSystem::Events::EventManager;

} // namespace

void CarCheckPointController::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(brakeZoneTag)) {
        return;
    }
    if (const auto* zone = other.GetComponent<KARVO_AIBrakeZone>()) {
        RaceEvents::BrakeZoneEntered(true, transform()->root(), zone->targetSpeed);
    }
}

void CarCheckPointController::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(brakeZoneTag)) {
        RaceEvents::BrakeZoneEntered(false, transform()->root(), 0.0f);
    }
}

} // namespace Zentavo::InGameSystem
