/*
 * Redirects a cloned slot's day label to the clone's own text.
 */
#include "game/ui/garage/daily/DailyRewardsSlot.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"

namespace Zentavo::UI {

void DailyRewardsSlot::RemapReferences(const engine::CloneMap& map) {
    map.Remap(dayCount);
}

} // namespace Zentavo::UI
