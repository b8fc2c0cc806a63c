/*
 * Declares a view that combines one existing daily group with week groups made at runtime by a
 * factory supplied from outside. It receives ticks through IUpdateInit and hands them on to its
 * groups. Other UI objects are referenced weakly, so each reference can be empty and is tested
 * before use.
 */
#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/shell/ui/ViewManagerBase.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zentavo::UI {

class LayoutHelperManager;
class SeasonPassDailyChallengesGroupContainer;
class SeasonPassWeeklyChallengeGroupContainer;

// The season's challenges: the day's group, then one group per week, with the gold level skip
// while a next level exists.
class SeasonPassChallengesViewManager final : public ViewManagerBase, public Interface::IUpdateInit {
public:
    using WeekFactory = std::function<SeasonPassWeeklyChallengeGroupContainer*(engine::Transform* parent)>;

    engine::WeakRef<engine::GameObject> unlockButtonContainer;
    // Has to be set before the view is enabled; while it is empty, no week groups are made.
    WeekFactory seasonPassChallengeGroupContainerPrefab;
    engine::WeakRef<engine::Transform> spawnTransform;
    engine::WeakRef<LayoutHelperManager> layoutHelperManager;
    engine::WeakRef<SeasonPassDailyChallengesGroupContainer> seasonPassDailyChallengesGroupContainer;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

    // Filled on enable and emptied on disable. Position 0 is week 1 as long as the factory
    // returned a group for each week.
    const std::vector<engine::WeakRef<SeasonPassWeeklyChallengeGroupContainer>>& Weeks() const {
        return spawneds;
    }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // Handler of the level-up event, also called directly on enable.
    void ShowUnlockButton();

    std::vector<engine::WeakRef<SeasonPassWeeklyChallengeGroupContainer>> spawneds;
};

} // namespace Zentavo::UI
