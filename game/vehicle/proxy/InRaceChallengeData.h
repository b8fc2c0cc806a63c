#pragma once

namespace Zentavo::KARVOTranslator {

// What one race of the player's car adds to the challenges: its best speed, its seconds on nitro
// and how many different opponents it hit.
struct InRaceChallengeData {
    float TopSpeed = 0.0f;
    float NitroSeconds = 0.0f;
    int UniqueRigidCollision = 0;
};

} // namespace Zentavo::KARVOTranslator
