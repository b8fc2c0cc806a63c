/*
 * Checks the experience curve when the asset is enabled and logs the first level that needs no
 * experience; the curve itself is left as it is.
 */
#include "game/economy/PlayerLevelConstants_SO.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Zentavo::Common {

std::optional<int> PlayerLevelConstants_SO::FirstLevelWithoutRequirement() const {
    const float lastKeyTime = curve.length() == 0 ? 0.0f : curve[curve.length() - 1].time;
    // Rounded up, so a last key at 4.5 checks levels 0 to 5; an empty curve still checks level 0.
    const int lastLevel = static_cast<int>(std::ceil(std::max(0.0f, lastKeyTime)));
    for (int level = 0; level <= lastLevel; ++level) {
        // Written as a negation so that a NaN requirement is caught too.
        if (!(GetRequiredXPAtLevel(level) > 0.0f)) {
            return level;
        }
    }
    return std::nullopt;
}

void PlayerLevelConstants_SO::OnEnable() {
    if (const std::optional<int> level = FirstLevelWithoutRequirement()) {
        engine::Debug::LogError(engine::Resources::Registry().folder() + "/" + name +
                                ".json: curve: the experience required at level " + std::to_string(*level) +
                                " is not positive");
    }
}

} // namespace Zentavo::Common
