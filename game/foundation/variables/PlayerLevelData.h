#pragma once

#include "engine/reflect/Describer.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/IntVariable.h"

namespace Zentavo::Common {

// The player's level and the experience gained in it, held in shared variables; saved in the global
// variables as {"cl":{"v":level},"xpt":{"v":experience}}.
class PlayerLevelData {
public:
    IntVariable* CurrentLevel() const { return currentLevel; }
    FloatVariable* XpGainedInThisLevel() const { return xpGainedInThisLevel; }
    FloatVariable* XpRequiredForNextLevel() const { return xpRequiredForNextLevel; }

    float LastXpGained = 0.0f;

    // The share of the current level done, at most 1; 0 while the requirement is not positive.
    float LevelPercantage() const;

    // Level 1, no experience, 1 experience to the next level.
    void SetToDefaultValues();

    static void Describe(engine::reflect::Describer<PlayerLevelData>& d) {
        d.Field("currentLevel", "cl", &PlayerLevelData::currentLevel);
        d.Field("xpGainedInThisLevel", "xpt", &PlayerLevelData::xpGainedInThisLevel);
        d.Field("xpRequiredForNextLevel", "", &PlayerLevelData::xpRequiredForNextLevel);
    }

private:
    IntVariable* currentLevel = nullptr;
    FloatVariable* xpGainedInThisLevel = nullptr;
    FloatVariable* xpRequiredForNextLevel = nullptr;
};

} // namespace Zentavo::Common
