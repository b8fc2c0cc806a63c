#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ViewManagerBase.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace Zentavo::StoreSystem {
class SeasonPassData;
}

namespace Zentavo::UI {

class LayoutHelperManager;
class SeasonPassRewardsColumnContainer;

// The levels of the season, one column each, with a marker on the level the player is on. The
// columns are made each time the view shows and removed when it hides.
class SeasonPassRewardsViewManager final : public ViewManagerBase {
public:
    using ColumnFactory = std::function<SeasonPassRewardsColumnContainer*(engine::Transform* parent)>;

    ColumnFactory seasonPassRewardsColumnContainerPrefab;
    engine::WeakRef<engine::Transform> content;
    engine::WeakRef<LayoutHelperManager> layoutHelperManager;
    engine::WeakRef<engine::Transform> currentLevelIndicator;
    // The running season; taken from the season manager at the first enable when not given.
    const StoreSystem::SeasonPassData* seasonPassData = nullptr;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    const std::vector<engine::WeakRef<SeasonPassRewardsColumnContainer>>& Columns() const {
        return spawnedElements;
    }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void PlaceIndicator();

    std::vector<engine::WeakRef<SeasonPassRewardsColumnContainer>> spawnedElements;
};

} // namespace Zentavo::UI
