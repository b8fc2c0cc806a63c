#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zentavo::StoreSystem {
class SeasonPassLevelData;
}

namespace Zentavo::UI {

// The place of one reward of a season-pass level (free or elite track), marked once it was claimed.
class SeasonPassRewardContainer : public ElementBase {
public:
    engine::WeakRef<engine::Transform> spawnTransform;
    engine::WeakRef<engine::GameObject> claimContainer;
    bool isPremium = false;

    SeasonPassRewardContainer() = default;
    SeasonPassRewardContainer(const SeasonPassRewardContainer&) = default;

    void Init(StoreSystem::SeasonPassLevelData* levelData, int index);
    void OnEnableInit() override;
    void OnDisableInit() override;

    engine::Transform* SpawnTransform() const { return spawnTransform.get(); }
    bool IsClaimed() const;

protected:
    void RemapReferences(const engine::CloneMap& map) override;
    void ShowClaimed();

    StoreSystem::SeasonPassLevelData* seasonPassLevelData = nullptr;
    int _index = 0;
};

} // namespace Zentavo::UI
