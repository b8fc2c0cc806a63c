/*
 * Writes a car's top speed and opponent hits straight into the challenge record owned by the
 * race's variables holder. DelayInit has to find that holder first; until then the record pointer
 * is null and both recording methods return early.
 */
#include "game/vehicle/components/CarChallengeDataRecorderComponent.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"
#include "game/vehicle/proxy/InRaceChallengeData.h"

#include <algorithm>

namespace Zentavo::InGameSystem {

void CarChallengeDataRecorderComponent::DelayInit() {
    if (activeRaceVariablesHolder == nullptr) {
        return;
    }
    inRaceChallengeData = &activeRaceVariablesHolder->InRaceChallengeDataValue();
    // The set and the count are cleared together because the count is taken from the set's size.
    otherRigids.clear();
    inRaceChallengeData->TopSpeed = 0.0f;
    inRaceChallengeData->NitroSeconds = 0.0f;
    inRaceChallengeData->UniqueRigidCollision = 0;
}

void CarChallengeDataRecorderComponent::UpdateInit(float) {
    if (inRaceChallengeData == nullptr || activeRaceVariablesHolder->speed == nullptr) {
        return;
    }
    inRaceChallengeData->TopSpeed =
        std::max(inRaceChallengeData->TopSpeed, activeRaceVariablesHolder->Speed().Value);
}

void CarChallengeDataRecorderComponent::OnCollisionEnter(const engine::Collision& collision) {
    engine::Rigidbody* other = collision.rigidbody();
    if (inRaceChallengeData == nullptr || other == nullptr || !other->CompareTag(aiCarTag)) {
        return;
    }
    // Hitting the same body again inserts nothing, so three hits on two opponents give a count of
    // 2.
    otherRigids.insert(engine::WeakRef<engine::Rigidbody>(other));
    inRaceChallengeData->UniqueRigidCollision = static_cast<int>(otherRigids.size());
}

} // namespace Zentavo::InGameSystem
