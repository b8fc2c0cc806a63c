#pragma once

#include "engine/core/Routine.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/foundation/variables/DailyRewardsPopUpData.h"
#include "game/shell/ui/PopUpBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class Transform;
} // namespace engine

namespace Zentavo::Common {
class DailyRewardsHolder_SO;
class FloatVariable;
class MainMenuVariables_SO;
class Reward_Base;
class UnbiasedTimerController;
class UnbiasedTimerObject;
} // namespace Zentavo::Common

namespace Zentavo::UI {

class DailyRewardsSlot;
class LayoutHelperManager;
class UnbiasedTimerNewUI;

// The daily-rewards calendar: the days still to come and placeholders for the days claimed, the
// next day highlighted. While a reward waits the popup can only be left by claiming it; a claim
// closes it, gives and shows the reward and starts the cool-down. The saved state is changed in
// place. One claim per cool-down: a second tap while the popup is closing gives nothing.
class DailyRewardsPopUpManager final : public PopUpBaseWithData<Common::DailyRewardsPopUpData*>,
                                       public Interface::IUpdateInit {
public:
    static constexpr const char* TimerSaveName = "_drt";
    // Makes the widget of one day under a parent: the reward's widget when it still waits, else the
    // claimed placeholder. Both carry a DailyRewardsSlot and an engine button.
    using DayWidgetFactory =
        std::function<void(const Common::Reward_Base* reward, bool claimed, engine::Transform* parent)>;

    Common::DailyRewardsHolder_SO* dailyRewardsHolderSo = nullptr;
    engine::WeakRef<LayoutHelperManager> layoutHelperManager;
    engine::WeakRef<engine::Transform> spawnTransform;
    DayWidgetFactory dayWidgets;
    engine::WeakRef<UnbiasedTimerNewUI> unbiasedTimerUI;
    Common::FloatVariable* timeToCount = nullptr;
    engine::WeakRef<engine::RectTransform> selectedDay;
    engine::WeakRef<engine::Button> claimButton;
    engine::WeakRef<engine::Button> backButton;
    Common::MainMenuVariables_SO* mainMenuVariables_SO = nullptr;

    DailyRewardsPopUpManager();
    ~DailyRewardsPopUpManager() override;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

    void Claim();

    const std::vector<engine::WeakRef<DailyRewardsSlot>>& RewardSlots() const { return rewardSlots; }
    const std::string& ClaimButtonNameForAnalytics() const { return _claimButtonNameForAnalytics; }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    Common::DailyRewardsPopUpData* State() const;
    bool Running() const;
    void TimerStatus();
    void SlotStatus();
    bool OnTimerFinished(Common::UnbiasedTimerObject& timer);
    void SetMainMenuFlags(bool allowed) const;
    engine::Routine HideCarInfoAtEndOfFrame();
    engine::Routine PauseGarageAfterAWhile();

    std::vector<engine::WeakRef<DailyRewardsSlot>> rewardSlots;
    std::unique_ptr<Common::UnbiasedTimerController> unbiasedTimerController;
    std::string _claimButtonNameForAnalytics = "claim";
};

} // namespace Zentavo::UI
