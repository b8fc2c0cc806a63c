#include "game/foundation/variables/PlayerLevelData.h"

#include <algorithm>

namespace Zentavo::Common {

float PlayerLevelData::LevelPercantage() const {
    // A level without a positive requirement is one the player cannot leave: nothing of it is done.
    if (xpGainedInThisLevel == nullptr || xpRequiredForNextLevel == nullptr ||
        !(xpRequiredForNextLevel->Value > 0.0f)) {
        return 0.0f;
    }
    return std::min(1.0f, xpGainedInThisLevel->Value / xpRequiredForNextLevel->Value);
}

void PlayerLevelData::SetToDefaultValues() {
    if (currentLevel != nullptr) {
        currentLevel->SetValue(1);
    }
    if (xpGainedInThisLevel != nullptr) {
        xpGainedInThisLevel->SetValue(0.0f);
    }
    if (xpRequiredForNextLevel != nullptr) {
        xpRequiredForNextLevel->SetValue(1.0f);
    }
}

} // namespace Zentavo::Common
