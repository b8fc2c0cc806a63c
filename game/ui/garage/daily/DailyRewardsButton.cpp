/*
 * Puts the daily-rewards popup in the popup queue, by itself at set-up or on a tap. Both ways go
 * through Queue and differ in priority and in the once-only flag.
 */
#include "game/ui/garage/daily/DailyRewardsButton.h"

#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/time/UnbiasedTimerObjectNullCheckHelper.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ui/UIEventManager.h"

#include <string>

namespace Zentavo::UI {

void DailyRewardsButton::FirstInit() {
    Button_Base::FirstInit();
    dailyRewardsTimer = Common::GlobalVariablesHolder_SO::Instance().DailyRewardsPopUpData.dailyRewardsTimer;
    // A missing timer counts as a finished one, so a player who has no cool-down stored is offered
    // the popup too.
    if (Common::UnbiasedTimerObjectNullCheckHelper::NullOrCompleted(dailyRewardsTimer)) {
        Queue(AutomaticPriority, true);
    }
}

void DailyRewardsButton::OnClick() {
    Button_Base::OnClick();
    Queue(ButtonPriority, false);
}

void DailyRewardsButton::Queue(int priority, bool onlyOnce) {
    // The address is passed, not a copy, so the popup changes the stored state itself. Its pointer
    // type matches the data type the popup class is declared with.
    Common::DailyRewardsPopUpData* saved =
        &Common::GlobalVariablesHolder_SO::Instance().DailyRewardsPopUpData;
    EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::DailyRewards), std::any(saved), true,
                                  true, priority, onlyOnce);
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogButtonClick(Analytics::AnalyticsScreenType::main_menu, "daily_reward");
    }
}

} // namespace Zentavo::UI
