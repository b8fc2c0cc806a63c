/*
 * Turns reward results into queued popups: CardsOf reduces a result to a list of cards, and Queue
 * wraps that list as the popup's data. The two public methods differ in whether the reward is
 * still to be given and whether the caller learns that a popup was queued.
 */
#include "game/ui/rewards/UIRewardHandlerHelper.h"

#include "game/economy/store/CardPackReward.h"
#include "game/economy/store/Reward_Base.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/rewards/ShowPackRewardsPopupData.h"

#include <string>

namespace Zentavo::UI {

namespace {

// An empty loot queues nothing and answers false, as does a queue that returns no popup.
bool Queue(ShowPackRewardsPopupData data) {
    if (data.loot.empty()) {
        return false;
    }
    return EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::ShowPackRewardsPopup),
                                         std::any(std::move(data)), false, false, 100, false) != nullptr;
}

// The cards of one result; none for a result without cards.
StoreSystem::CardList CardsOf(const StoreSystem::RewardResult& result) {
    if (const auto* card = std::get_if<std::shared_ptr<StoreSystem::Card>>(&result)) {
        // A null card becomes an empty list, so Queue shows no popup for it.
        return *card != nullptr ? StoreSystem::CardList{*card} : StoreSystem::CardList{};
    }
    if (const auto* cards = std::get_if<StoreSystem::CardList>(&result)) {
        return *cards;
    }
    return {};
}

} // namespace

bool UIRewardHandlerHelper::GiveAndShowReward(Common::Reward_Base& reward) {
    // Giving comes before the switch, so a false answer means that no popup was queued, not that
    // the reward was withheld.
    const StoreSystem::RewardResult result = reward.GiveReward();
    switch (reward.RewardType()) {
    case Common::RewardType::PackReward: {
        const auto* pack = dynamic_cast<const StoreSystem::CardPackReward*>(&reward);
        return Queue({pack != nullptr ? pack->GetCardPack() : nullptr, CardsOf(result)});
    }
    case Common::RewardType::CardReward:
        return Queue({nullptr, CardsOf(result)});
    default:
        // Given all the same; nothing to show.
        return false;
    }
}

void UIRewardHandlerHelper::ShowReward(const std::vector<StoreSystem::RewardResult>& results) {
    for (const StoreSystem::RewardResult& result : results) {
        Queue({nullptr, CardsOf(result)});
    }
}

} // namespace Zentavo::UI
