#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace Zentavo::StoreSystem {
class SeasonPassChallengeGroup;
}

namespace Zentavo::UI {

class LayoutHelperManager;
class SeasonPassChallengeContainer;

// A group of season-pass challenges (the day's, or one week's): a row per challenge, made when
// the group shows and removed when it hides.
class SeasonPassChallengeGroupContainer : public ElementBase {
public:
    using RowFactory = std::function<SeasonPassChallengeContainer*(engine::Transform* parent)>;

    RowFactory seasonPassChallengeContainerPrefab;
    engine::WeakRef<engine::Transform> spawnTransform;
    engine::WeakRef<LayoutHelperManager> layoutHelperManager;

    // index: the week from 1, or -1 for the day's group.
    void Init(StoreSystem::SeasonPassChallengeGroup* group, int index);
    void OnEnableInit() override;
    void OnDisableInit() override;

    const std::vector<engine::WeakRef<SeasonPassChallengeContainer>>& Rows() const { return spawneds; }
    int Index() const { return _index; }

protected:
    SeasonPassChallengeGroupContainer() = default;
    SeasonPassChallengeGroupContainer(const SeasonPassChallengeGroupContainer&) = default;

    void RemapReferences(const engine::CloneMap& map) override;

    StoreSystem::SeasonPassChallengeGroup* seasonPassChallengeGroup = nullptr;
    int _index = 0;

private:
    std::vector<engine::WeakRef<SeasonPassChallengeContainer>> spawneds;
};

} // namespace Zentavo::UI
