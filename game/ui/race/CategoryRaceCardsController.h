#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "game/ui/race/CategoryCardsControllerBase.h"

#include <string>
#include <vector>

namespace Zentavo::CarSystem {
class RaceCategoryListHolder_SO;
}

namespace Zentavo::UI {

class LayoutHelperManager;
class RaceCard;

// The race cards of the category view, one per race from the active one on (or every race where the
// category shows its completed races), in a row under the controller. Cards are made from the
// template layout once and reused on every showing. The active race's win cash is shown beside.
class CategoryRaceCardsController final : public CategoryCardsControllerBase {
public:
    static constexpr int PoolCapacity = 10;

    // The layout each card is made from (content/ui/<name>.json).
    std::string raceCard = "RaceCard";
    engine::WeakRef<engine::Text> activeRaceCashRewardText;
    engine::WeakRef<LayoutHelperManager> layoutHelperManager;

    void Init(CarSystem::RaceCategoryListHolder_SO* category) override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // The cards shown now, in race order.
    const std::vector<engine::WeakRef<RaceCard>>& ShownCards() const { return pooledRaceCardList; }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    RaceCard* TakeCard();
    void OnRaceChosen(CarSystem::RaceCategoryListHolder_SO* category);
    void ShowActiveRaceCash();

    CarSystem::RaceCategoryListHolder_SO* raceCategoryListHolder = nullptr;
    int activeRaceIndex = 0;
    bool showCompletedRaceCards = false;
    std::vector<engine::WeakRef<RaceCard>> pooledRaceCardList;
    std::vector<engine::WeakRef<RaceCard>> pool;
    bool listening = false;
};

} // namespace Zentavo::UI
