#pragma once

#include "game/economy/store/RewardResult.h"

#include <vector>

namespace Zentavo::Common {
class Reward_Base;
}

namespace Zentavo::UI {

// The one way the game gives a reward and shows it: every card that comes out is shown by the
// "ShowPackRewardsPopup" popup, queued at the ordinary priority.
//
// Rules of use:
//   - GiveAndShowReward gives the reward, then queues one popup for a card or a pack; it answers
//     whether a popup was really queued, so a caller that waits for the popups to be hidden counts
//     only popups that will be shown;
//   - ShowReward shows results that were already given, one popup per result holding cards.
class UIRewardHandlerHelper {
public:
    UIRewardHandlerHelper() = delete;

    static bool GiveAndShowReward(Common::Reward_Base& reward);
    static void ShowReward(const std::vector<StoreSystem::RewardResult>& results);
};

} // namespace Zentavo::UI
