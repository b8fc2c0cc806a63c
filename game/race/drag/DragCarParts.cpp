/*
 * Adds the opponent's judge alone, or the player's judge together with the gas helper.
 */
#include "game/race/drag/DragCarParts.h"

#include "engine/core/GameObject.h"
#include "game/race/drag/DragAIController.h"
#include "game/race/drag/DragGasHelperComponent.h"
#include "game/race/drag/DragPlayerController.h"
#include "game/vehicle/components/CarReferenceHolderOnCarPrefab.h"

namespace Zentavo::InGameSystem {

void DragCarParts::AddTo(engine::GameObject& root, bool isPlayer) {
    if (!isPlayer) {
        root.AddComponent<DragAIController>();
        return;
    }
    root.AddComponent<DragPlayerController>();
    auto* helper = root.AddComponent<DragGasHelperComponent>();
    helper->raceSceneOnlyComponent = true;
    // The helper joins the holder's list only if the holder is already on the root, hence the call
    // after the car's own components; without one it is still added to the root.
    if (auto* holder = root.GetComponent<CarReferenceHolderOnCarPrefab>()) {
        holder->carComponents.emplace_back(helper);
    }
}

} // namespace Zentavo::InGameSystem
