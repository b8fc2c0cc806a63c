/*
 * Runs the life cycle of an ad without showing one: a start stores the callbacks, a load raises a
 * ready flag from the main-thread queue, and a show uses that flag up and posts the closing
 * callbacks. Load tasks look up their callback when they run, while show events are posted as
 * copies.
 */
#include "engine/backend/SimulatedAdsProvider.h"

#include "engine/backend/MainThreadQueue.h"

namespace engine {

namespace {

// The queued copy doesn't touch the provider, so it can run after the provider is gone.
void Call(const std::function<void()>& callback) {
    if (callback) {
        MainThreadQueue::Post(callback);
    }
}

} // namespace

void SimulatedAdsProvider::Start(const AdsConfiguration& value, AdsCallbacks handlers,
                                 std::function<void(bool)> onStarted) {
    configuration = value;
    callbacks = std::move(handlers);
    started = !startFails;
    if (onStarted) {
        // The result is copied now, so a later start can't change what this one reports.
        MainThreadQueue::Post([onStarted, ok = started] { onStarted(ok); });
    }
}

void SimulatedAdsProvider::SetConsent(const std::string& userConsent, const std::string& subjectToGdpr) {
    configuration.userConsent = userConsent;
    configuration.subjectToGdpr = subjectToGdpr;
}

void SimulatedAdsProvider::LoadRewardedVideo() {
    if (!started || rewardedReady || rewardedLoading) {
        return;
    }
    ++rewardedLoads;
    rewardedLoading = true;
    // The weak token expires with the provider, so a late task returns before it touches any
    // member.
    MainThreadQueue::Post([this, token = std::weak_ptr<int>(life)] {
        if (token.expired()) {
            return;
        }
        // The flags change before the callback, so a handler can show the ad at once.
        rewardedLoading = false;
        rewardedReady = true;
        if (callbacks.rewardedReady) {
            callbacks.rewardedReady();
        }
    });
}

void SimulatedAdsProvider::ShowRewardedVideo() {
    if (!rewardedReady) {
        Call(callbacks.rewardedFailToShow);
        return;
    }
    ++rewardedShows;
    // Used up by a failed show too, so each show needs a new load.
    rewardedReady = false;
    switch (outcome) {
    case Outcome::Watched:
        Call(callbacks.rewardedComplete);
        Call(callbacks.rewardedDismiss);
        break;
    case Outcome::Skipped:
        Call(callbacks.rewardedDismiss);
        break;
    case Outcome::Failed:
        Call(callbacks.rewardedFailToShow);
        break;
    }
}

void SimulatedAdsProvider::LoadInterstitial() {
    if (!started || interstitialReady) {
        return;
    }
    MainThreadQueue::Post([this, token = std::weak_ptr<int>(life)] {
        if (token.expired()) {
            return;
        }
        interstitialReady = true;
        if (callbacks.interstitialReady) {
            callbacks.interstitialReady();
        }
    });
}

void SimulatedAdsProvider::ShowInterstitial() {
    // Unlike a rewarded video, an interstitial that isn't ready gives no callback.
    if (!interstitialReady) {
        return;
    }
    ++interstitialShows;
    interstitialReady = false;
    Call(callbacks.interstitialShow);
    Call(callbacks.interstitialDismiss);
}

void SimulatedAdsProvider::QueryGdprApplies(std::function<void(bool applies)> answer) {
    if (answer) {
        MainThreadQueue::Post([answer, applies = gdprApplies] { answer(applies); });
    }
}

} // namespace engine
