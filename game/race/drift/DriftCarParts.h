#pragma once

#include "game/foundation/common/CarEnums.h"

namespace engine {
class GameObject;
}

namespace Zentavo::InGameSystem {

// Puts the drift parts on a race car template built in code. Every player's car gets the drift
// scorer, idle unless a drift race sets it up (a car may be raced in a drift race its template was
// not made for). Drift cars get the drift race's assist; street cars get the zone assist, and each
// street opponent the after-zone limiter among its components. Call it on the template's root while
// it is still inactive, after the car's components are on it.
class DriftCarParts {
public:
    static void AddTo(engine::GameObject& root, Common::RaceType raceType, bool isPlayer);
};

} // namespace Zentavo::InGameSystem
