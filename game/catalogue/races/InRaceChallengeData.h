#pragma once

namespace Zentavo::CarSystem {

// What the player's car did in the current race, for the challenges: its top speed, the seconds of
// nitro it used and how many different opponent cars it hit.
class InRaceChallengeData {
public:
    float TopSpeed = 0.0f;
    float NitroSeconds = 0.0f;
    int UniqueRigidCollision = 0;
};

} // namespace Zentavo::CarSystem
