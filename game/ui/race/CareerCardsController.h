#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/race/CategoryCardsControllerBase.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zentavo::CarSystem {
class Boss_Driver_SO;
class CarDatabase_SO;
class Race_SO_Base;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

class CarRewardInCareerView;

// The career's races on the category view: one portrait per boss (the beaten ones tinted), the boss
// to beat now in large, a progress mark per boss (beaten, now, to come) with the ripple on the
// current one, and under their bosses the cars that beating them unlocks.
class CareerCardsController final : public CategoryCardsControllerBase {
public:
    static constexpr int RewardViewCapacity = 3;

    std::string activeBossIcon = "BossActive";
    std::string beatedBossIcon = "BossBeaten";
    std::string nextBossIcon = "BossNext";
    engine::WeakRef<engine::Transform> carRewardContent;
    // The layout each reward view is made from (content/ui/<name>.json).
    std::string carRewardPrefab = "CarRewardInCareer";
    engine::Color beatedBossImageColor{0.35f, 0.35f, 0.35f, 1.0f};
    std::vector<engine::WeakRef<engine::Image>> mediumBossImages;
    engine::WeakRef<engine::Image> bigBossImage;
    std::vector<engine::WeakRef<engine::Image>> progressIcons;
    engine::WeakRef<engine::GameObject> rippleAnimation;
    engine::WeakRef<engine::Text> activeRaceCashRewardText;

    void Init(CarSystem::RaceCategoryListHolder_SO* category) override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // The reward views shown now, in race order.
    const std::vector<engine::WeakRef<CarRewardInCareerView>>& CarCardUIBases() const {
        return carCardUIBases;
    }

    // The boss of a race: its first opponent's driver, when that is a boss.
    static const CarSystem::Boss_Driver_SO* BossOf(const CarSystem::Race_SO_Base* race);
    // The car a race unlocks: the car of the first guaranteed car card given by unlock among its
    // rewards; nullptr when it unlocks none.
    static CarSystem::CarDatabase_SO* RewardCarOf(const CarSystem::Race_SO_Base& race);

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    CarRewardInCareerView* TakeRewardView();

    CarSystem::RaceCategoryListHolder_SO* raceCategoryListHolder = nullptr;
    int activeRaceIndex = 0;
    std::vector<engine::WeakRef<CarRewardInCareerView>> carCardUIBases;
    std::vector<engine::WeakRef<CarRewardInCareerView>> pool;
};

} // namespace Zentavo::UI
