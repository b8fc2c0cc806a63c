#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/ElementBase.h"

#include <array>

namespace Zentavo::UI {

class LayoutHelperManager;

// The marks of the stats an upgrade type improves: one entry per stat, shown when the type's
// weight on that stat is above zero.
class AdvantagesUI : public ElementBase {
public:
    static constexpr int StatCount = 4;

    AdvantagesUI() = default;
    AdvantagesUI(const AdvantagesUI& other) = default;

    std::array<engine::WeakRef<LayoutHelperManager>, StatCount> advantages;
    engine::WeakRef<LayoutHelperManager> advantagesLayoutHelperManager;

    void SetAdvantages(Common::CarUpgradeType upgradeType);
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
