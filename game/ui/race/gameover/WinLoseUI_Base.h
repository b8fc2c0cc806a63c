#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"
#include "game/shell/ui/ElementBase.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Zentavo::CarSystem {
class Race_SO_Base;
class RaceCategoryListHolder_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
}

namespace Zentavo::UI {

class PilotXPAndLevelUI;
class SpendRewardedButton;

// The result panel of the game-over screen, one for a win and one for a loss; only the panel that
// matches the result shows. It shows the objective, the cash paid, the experience gained, the
// series buttons, and after a win the bonus a rewarded video doubles the cash with, at most once
// per race.
class WinLoseUI_Base : public ElementBase {
public:
    engine::Color titleColor = engine::Color::white();
    engine::WeakRef<engine::Image> titleImage;
    std::vector<engine::WeakRef<engine::GameObject>> beatOpponenetGOs;
    std::vector<engine::WeakRef<engine::GameObject>> otherObjectiveGOs;
    engine::WeakRef<engine::GameObject> restartButtonGO;
    engine::WeakRef<engine::GameObject> nextRaceButtonGO;
    engine::WeakRef<engine::Text> objectiveInfoText;
    engine::WeakRef<engine::Text> objectiveStatusText;
    engine::WeakRef<engine::Image> cashRewardIcon;
    engine::WeakRef<engine::Text> rewardText;
    engine::WeakRef<PilotXPAndLevelUI> pilotXPAndLevelUI;
    engine::WeakRef<engine::Text> xpValueText;
    engine::WeakRef<engine::Text> rewardedVideoRewardAmountText;
    engine::WeakRef<engine::GameObject> rewardedAnimator;
    engine::WeakRef<SpendRewardedButton> rewardedButton;
    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;

    virtual bool isWinUI() const = 0;

    // The cash amount as the screens write it: the cash icon, then the grouped whole amount.
    static std::string CashText(double amount);

    void Init(bool success);
    void OnEnableInit() override;
    void OnDisableInit() override;
    // The rewarded video was watched: its bonus cash into the wallet, shown as a card.
    void AddCashReward();

    bool ShowState() const { return showState; }
    float CashReward() const { return cashReward; }
    float RewardedCashReward() const { return rewardedCashReward; }

protected:
    WinLoseUI_Base() = default;
    WinLoseUI_Base(const WinLoseUI_Base& other);

private:
    void ShowObjective(const CarSystem::Race_SO_Base& race);
    void ShowRewards(const CarSystem::Race_SO_Base& race,
                     const CarSystem::RaceCategoryListHolder_SO* category);
    void ShowRewardedBonus();
    void ShowButtons(const CarSystem::RaceCategoryListHolder_SO* category);
    void LogResult(const CarSystem::Race_SO_Base& race,
                   const CarSystem::RaceCategoryListHolder_SO* category) const;
    void HideRewardedBonus();

    float cashReward = 0.0f;
    float rewardedCashReward = 0.0f;
    bool showState = false;
    bool rewardedClaimed = false;
    const CarSystem::Race_SO_Base* _raceSO = nullptr;
};

} // namespace Zentavo::UI
