/*
 * Chooses drift components by race type and driver, giving a drift race opponent none and a player
 * in any race type at least the scorer.
 */
#include "game/race/drift/DriftCarParts.h"

#include "engine/core/GameObject.h"
#include "game/race/drift/AfterDriftZoneAccelerationLimiter.h"
#include "game/race/drift/ApplyForceOnDrift.h"
#include "game/race/drift/DriftScoreCalculator.h"
#include "game/vehicle/components/CarReferenceHolderOnCarPrefab.h"

namespace Zentavo::InGameSystem {

void DriftCarParts::AddTo(engine::GameObject& root, Common::RaceType raceType, bool isPlayer) {
    if (isPlayer) {
        root.AddComponent<DriftScoreCalculator>();
    }
    if (raceType == Common::RaceType::DRIFT) {
        if (isPlayer) {
            auto* assist = root.AddComponent<ApplyForceOnDrift>();
            // These replace the street modes that the assist inherits as defaults, so its mode
            // changes stay within the drift pair.
            assist->driftMode = Common::VehicleMode::DRIFT;
            assist->straightMode = Common::VehicleMode::DRIFT_STRAIGHT;
        }
        return;
    }
    if (raceType != Common::RaceType::STREET) {
        return;
    }
    root.AddComponent<ApplyForceOnDrift_StreetRace>();
    if (isPlayer) {
        return;
    }
    auto* limiter = root.AddComponent<AfterDriftZoneAccelerationLimiter>();
    limiter->raceSceneOnlyComponent = true;
    // Without this holder the limiter is still on the car but is not listed among its components.
    if (auto* holder = root.GetComponent<CarReferenceHolderOnCarPrefab>()) {
        holder->carComponents.emplace_back(limiter);
    }
}

} // namespace Zentavo::InGameSystem
