/*
 * Moves a window of switched-on drift zones round the track's list as the player's car leaves
 * them. InitAwake fetches the zones from the registered holder, and SetZones stores them, decides
 * whether a window is used and opens the first one. OnEnableInit has to come after that, since it
 * subscribes only if isEnabled is already set. From then on, the player's exit from a listed zone
 * applies a new window to the whole list.
 */
#include "game/race/drift/DriftZoneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/TrackConstants.h"
#include "game/race/drift/DriftZone.h"
#include "game/race/drift/DriftZoneHolder.h"
#include "game/race/drift/InstantiatePositionFirstDriftZones.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"

namespace Zentavo::InGameSystem {

namespace {

// The search goes up through the parents, so the transform may belong to a child object of the
// car.
bool IsPlayersCar(const engine::Transform* car) {
    return car != nullptr && car->gameObject() != nullptr &&
           car->gameObject()->GetComponentInParent<KARVOTranslator::PlayerKarvoProxyController>() != nullptr;
}

} // namespace

// Answers 0, the first zone in the list, when a link between the registry and the spawn point's
// marker is missing.
int DriftZoneManager::PlayerSpawnZoneIndex() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    if (registry == nullptr || registry->TrackConstants() == nullptr) {
        return 0;
    }
    const ActiveRaceVariablesHolder_SO* race = registry->ActiveRaceVariablesHolder();
    const CarSystem::Race_SO_Base* raceSo = race != nullptr ? race->RaceSo() : nullptr;
    const CarSystem::Track_SO* track = raceSo != nullptr ? raceSo->Track() : nullptr;
    const engine::Transform* spawn =
        registry->TrackConstants()->PlayerSpawnFor(track != nullptr ? track->PlayerSpawnIndex() : 0);
    const auto* first =
        spawn != nullptr ? spawn->gameObject()->GetComponent<InstantiatePositionFirstDriftZones>() : nullptr;
    return first != nullptr ? first->DriftZoneIndex() : 0;
}

void DriftZoneManager::InitAwake() {
    std::vector<engine::WeakRef<DriftZone>> zones;
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const engine::GameObject* holderObject = registry != nullptr ? registry->driftZoneHolder.get() : nullptr;
    if (const auto* holder =
            holderObject != nullptr ? holderObject->GetComponent<DriftZoneHolder>() : nullptr) {
        zones = holder->driftZones;
    }
    SetZones(std::move(zones), PlayerSpawnZoneIndex());
}

void DriftZoneManager::SetZones(std::vector<engine::WeakRef<DriftZone>> zones, int firstZone) {
    driftZones = std::move(zones);
    // The window opened on leaving a zone is three wide, so a list needs at least four zones for
    // one to be off.
    isEnabled = driftZones.size() >= MinZonesForWindow;
    if (isEnabled) {
        EnableNextTwo(firstZone);
    }
}

void DriftZoneManager::OnEnableInit() {
    if (isEnabled) {
        EventManager::OnDriftZoneEntered.Subscribe(this, &DriftZoneManager::OnDriftZoneEntered);
    }
}

void DriftZoneManager::OnDisableInit() {
    EventManager::OnDriftZoneEntered.Unsubscribe(this, &DriftZoneManager::OnDriftZoneEntered);
}

// Unsubscribes here too, so that the event keeps no handler on a destroyed manager if
// OnDisableInit was not called first.
void DriftZoneManager::OnDestroy() {
    OnDisableInit();
}

void DriftZoneManager::EnableNextTwo(int firstZone) {
    EnableWindow(firstZone, 2);
}

void DriftZoneManager::OnDriftZoneEntered(bool entered, engine::Transform* car, DriftZone* zone) {
    if (entered || !IsPlayersCar(car)) {
        return;
    }
    const int left = IndexOf(zone);
    // A zone outside the list gives -1, which EnableWindow would otherwise wrap round to the last
    // zone.
    if (left < 0) {
        return;
    }
    EnableWindow(left, 3);
}

void DriftZoneManager::EnableWindow(int first, int count) {
    const int zoneCount = static_cast<int>(driftZones.size());
    if (zoneCount == 0) {
        return;
    }
    const auto inWindow = [&](int index) {
        for (int k = 0; k < count; ++k) {
            // The double remainder wraps at both ends: with 5 zones, first 4 and count 3 select 4,
            // 0 and 1, and an index of -1 becomes 4.
            if (((first + k) % zoneCount + zoneCount) % zoneCount == index) {
                return true;
            }
        }
        return false;
    };
    for (int i = 0; i < zoneCount; ++i) {
        // Each zone that still resolves is set on or off, so the result does not depend on the
        // earlier window. A lost zone is passed over but still takes up its place in the window.
        if (DriftZone* zone = driftZones[static_cast<std::size_t>(i)].get()) {
            zone->SetEnable(inWindow(i));
        }
    }
}

int DriftZoneManager::IndexOf(const DriftZone* zone) const {
    for (std::size_t i = 0; i < driftZones.size(); ++i) {
        if (zone != nullptr && driftZones[i].get() == zone) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Zentavo::InGameSystem
