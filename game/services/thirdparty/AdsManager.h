#pragma once

#include "engine/core/WeakRef.h"
#include "engine/events/ScopedSubscription.h"
#include "game/services/thirdparty/ThirdPartyManager.h"

#include <functional>
#include <string>

namespace engine {
class AdsProvider;
}

namespace Zentavo::Common {
class GlobalVariablesHolder_SO;
}

namespace Zentavo::ThirdParty {

// Rewarded videos and interstitials through the installed ads provider. One rewarded video is
// kept loaded; whether one is ready is published in the global variables (and by the common
// RewardedVideoStateChanged) so that price buttons can enable themselves. The action that pays a
// reward runs only after the provider reported the video watched to the end and then closed.
//
// The player's consent reaches the provider at start-up and again whenever it changed since
// (checked before every load and show): a withdrawal during the run stops personalised ads at
// once. While the EU state is unknown the player is taken to be subject to GDPR, and the provider
// is asked once at start-up.
class AdsManager : public ThirdPartyManager {
public:
    using RewardAction = std::function<void()>;

    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void Init();
    void ShowRewardedVideo(const RewardAction& onWatched);
    void LoadRewardedVideo();
    void TryLoadRewardedVideo();
    void UpdateRewardedReadyState();
    void ShowInterstitialVideo();
    void LoadInterstitialVideo();

    // The consent flags as the provider takes them.
    static std::string UserConsentFlag(const Common::GlobalVariablesHolder_SO& variables);
    static std::string SubjectToGdprFlag(const Common::GlobalVariablesHolder_SO& variables);

    bool IsRewardedVideoWatchingComplete = false;
    bool HasPendingReward() const { return static_cast<bool>(rewardedSuccessCallback); }

private:
    engine::AdsProvider* Provider() const;
    engine::WeakRef<AdsManager> Self() { return engine::WeakRef<AdsManager>(this); }
    void ApplyConsentIfChanged();
    void AskWhetherGdprApplies();

    void OnRewardedReady();
    void OnRewardedFail(const std::string& message);
    void OnRewardedFailToShow();
    void OnRewardedComplete();
    void OnRewardedDismiss();
    void OnInterstitialDismiss();

    Common::GlobalVariablesHolder_SO* globalVariablesHolder = nullptr;
    RewardAction rewardedSuccessCallback;
    std::string appliedUserConsent;
    std::string appliedGdpr;
    engine::ScopedSubscription rewardedSubscription;
    engine::ScopedSubscription interstitialSubscription;
    engine::ScopedSubscription gdprSubscription;
};

} // namespace Zentavo::ThirdParty
