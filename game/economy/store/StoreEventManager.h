#pragma once

#include "engine/events/Event.h"
#include "game/economy/store/RewardResult.h"
#include "game/foundation/events/GuardedEvent.h"

#include <functional>
#include <vector>

// The store hub: how the store, the season pass and the ads layer tell each other about purchases,
// season-pass progress and requests to show an ad.
//
// Rules of use (the same as the common hub):
//   - raise an event only through its raise operation (StoreItemBuyed raises OnStoreItemBuyed...);
//     OnNoAdsBought is an open field that anyone may join;
//   - listeners subscribe when enabled and unsubscribe when disabled with the same pair or key;
//   - listeners run in subscription order, duplicates run twice, unsubscribing removes the last
//     equal entry, a raise calls the list it read when it began and does nothing when it is empty;
//   - a listener that throws ends that raise and the exception reaches the raiser.
// Main thread only.

namespace Zentavo::StoreSystem {

class StoreItem;

// The static store hub; see the banner above.
struct EventManager {
    EventManager() = delete;

    template <class... Args> using Event = Zentavo::Common::GuardedEvent<EventManager, Args...>;
    using RewardResults = std::vector<RewardResult>;
    using WatchedCallback = std::function<void()>;

    // A store item's rewards were given: one result per given reward, in order.
    static inline Event<StoreItem*, const RewardResults&> OnStoreItemBuyed;
    static inline Event<> OnSeasonPassXpAdd;
    static inline Event<> OnSeasonPassLevelUp;
    // The elite track of the season pass was switched on.
    static inline Event<> OnSeasonPassBuy;
    static inline Event<> OnSeasonPassRewardsClaimed;
    // Show a rewarded video and call onWatched once it was watched to the end.
    static inline Event<const WatchedCallback&> OnShowRewardedVideo;
    static inline Event<> OnShowInterstitial;
    // The no-ads flag was switched on.
    static inline engine::Event<bool> OnNoAdsBought;

    static void StoreItemBuyed(StoreItem* item, const RewardResults& results);
    static void SeasonPassXpAdd();
    static void SeasonPassLevelUp();
    static void SeasonPassBuy();
    static void SeasonPassRewardsClaimed();
    // False when nobody listens: no video will be shown, so onWatched will never be called.
    static bool ShowRewardedVideo(const WatchedCallback& onWatched);
    static void ShowInterstitial();
    static void NoAdsBought(bool value);

    // Drops every listener of every event (tests, and a world torn down for a reload).
    static void ClearAllListeners();
};

} // namespace Zentavo::StoreSystem
