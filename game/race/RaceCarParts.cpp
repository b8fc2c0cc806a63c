/*
 * Fits a car template with its race components; an opponent's car also gets a gap part, added
 * after the common set-up.
 */
#include "game/race/RaceCarParts.h"

#include "engine/core/GameObject.h"
#include "game/race/checkpoints/ResetCar.h"
#include "game/race/positions/PlayerCheckPointDifferenceCalculatorComponent.h"
#include "game/vehicle/components/CarComponentsSetUp.h"
#include "game/vehicle/components/CarReferenceHolderOnCarPrefab.h"

namespace Zentavo::InGameSystem {

void RaceCarParts::AddTo(engine::GameObject& root, bool isPlayer) {
    // A template that already has the part keeps it, so no second one is added here.
    if (root.GetComponent<ResetCar>() == nullptr) {
        root.AddComponent<ResetCar>();
    }
    CarComponentsSetUp::AddTo(root, isPlayer);
    if (!isPlayer) {
        auto* gap = root.AddComponent<PlayerCheckPointDifferenceCalculatorComponent>();
        gap->raceSceneOnlyComponent = true;
        // Without a holder the part still sits on the car but joins no list.
        if (auto* holder = root.GetComponent<CarReferenceHolderOnCarPrefab>()) {
            holder->carComponents.emplace_back(gap);
        }
    }
}

} // namespace Zentavo::InGameSystem
