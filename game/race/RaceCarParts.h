#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::InGameSystem {

// The race's own parts of a race car template: the reset-when-stuck part, the car components every
// race car carries (challenge records, sound, lights, damage) and, on an opponent's car, the part
// that tells its driver how far the player is ahead.
class RaceCarParts {
public:
    static void AddTo(engine::GameObject& root, bool isPlayer);
};

} // namespace Zentavo::InGameSystem
