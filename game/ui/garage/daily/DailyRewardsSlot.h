#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Text;
}

namespace Zentavo::UI {

// One day of the daily-rewards calendar (a reward still to come, or the placeholder of a day
// already claimed).
class DailyRewardsSlot final : public engine::MonoBehaviour {
public:
    int index = 0;
    engine::WeakRef<engine::Text> dayCount;

    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
