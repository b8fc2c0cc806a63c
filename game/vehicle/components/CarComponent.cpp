/*
 * Postpones each component's DelayInit by one frame, using a coroutine that Init starts.
 */
#include "game/vehicle/components/CarComponent.h"

namespace Zentavo::InGameSystem {

void CarComponent::Init(CarReferenceHolderOnCarPrefab&) {
    StartCoroutine(DelayedInit());
}

engine::Routine CarComponent::DelayedInit() {
    co_await engine::NextFrame{};
    DelayInit();
}

} // namespace Zentavo::InGameSystem
