/*
 * Listens for car resets while enabled and passes those of its own car to the analytics manager,
 * together with a checkpoint index and a scene name. The scene name is looked up at the time of
 * each reset through the racing system's reference manager.
 */
#include "game/vehicle/components/AnalyticsCarComponent.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/CarCheckPointController.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/services/AnalyticsManager.h"

#include <string>

namespace Zentavo::InGameSystem {

namespace {

// Any missing link in the chain gives an empty name, and the reset is still logged with it.
std::string TrackSceneName() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const ActiveRaceVariablesHolder_SO* holder =
        registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
    const CarSystem::Track_SO* track = holder != nullptr ? holder->TrackSo() : nullptr;
    if (track == nullptr) {
        return {};
    }
    // A track loaded as one scene has no additive scenes: its own scene is the one raced on.
    return track->HasAdditiveScenes() ? track->AdditiveSceneNames().front() : track->SceneNameForLoading();
}

} // namespace

void AnalyticsCarComponent::OnEnableInit() {
    CarComponent::OnEnableInit();
    Events::EventManager::OnResetCar.Subscribe(this, &AnalyticsCarComponent::OnResetCar);
}

void AnalyticsCarComponent::OnDisableInit() {
    CarComponent::OnDisableInit();
    Events::EventManager::OnResetCar.Unsubscribe(this, &AnalyticsCarComponent::OnResetCar);
}

void AnalyticsCarComponent::OnResetCar(engine::Transform* carTransform) {
    // Comparing roots accepts any transform within this car's hierarchy, not just the component's
    // own.
    if (carTransform == nullptr || carTransform->root() != transform()->root()) {
        return;
    }
    const CarCheckPointController* checkpoints = _carCheckPointController.get();
    Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance();
    if (checkpoints == nullptr || analytics == nullptr) {
        return;
    }
    // The controller stores the checkpoint still ahead, so the one before it is reported: a next
    // index of 4 is logged as 3.
    analytics->LogResetCar(checkpoints->nextCheckPointIndex - 1, TrackSceneName());
}

void AnalyticsCarComponent::RemapReferences(const engine::CloneMap& map) {
    CarComponent::RemapReferences(map);
    // Without this a cloned car would go on reading the checkpoint controller of the car it was
    // copied from.
    map.Remap(_carCheckPointController);
}

} // namespace Zentavo::InGameSystem
