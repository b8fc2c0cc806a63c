/*
 * Connects the game's ad requests to the installed ads provider and the provider's callbacks back
 * to the game. Init starts the provider with the ids and consent flags; after that, a show request
 * plays a video if one is ready and otherwise only loads one. A reward passes through three steps:
 * ShowRewardedVideo stores the action, OnRewardedComplete marks the video as watched, and
 * OnRewardedDismiss pays it, so completion has to arrive before dismissal. The provider is looked
 * up anew in each operation and may be absent. The consent flags last handed over are remembered,
 * so that ApplyConsentIfChanged sends them only when they differ.
 */
#include "game/services/thirdparty/AdsManager.h"

#include "engine/backend/AdsProvider.h"
#include "engine/log/Debug.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/thirdparty/ThirdPartyEventManager.h"

namespace Zentavo::ThirdParty {

namespace {

// The mediation ids are deployment values; the stand-in providers do not read them.
constexpr const char* ApplicationId = "zentavo-racing";
constexpr const char* InterstitialUnitId = "interstitial";
constexpr const char* RewardedUnitId = "rewarded";

} // namespace

std::string AdsManager::UserConsentFlag(const Common::GlobalVariablesHolder_SO& variables) {
    // Anything but an explicit approval counts as no consent.
    return variables.ConsentState == Common::ConsentState::Approved ? "1" : "0";
}

std::string AdsManager::SubjectToGdprFlag(const Common::GlobalVariablesHolder_SO& variables) {
    // Only a confirmed NonEU gives "0". EU and Unknown both give "1", so the stricter treatment
    // holds until the provider has answered.
    return variables.ConsentEUState == Common::ConsentEUState::NonEU ? "0" : "1";
}

engine::AdsProvider* AdsManager::Provider() const {
    return engine::AdsProvider::Current();
}

void AdsManager::InitAwake() {
    Init();
}

void AdsManager::Init() {
    globalVariablesHolder = &Common::GlobalVariablesHolder_SO::Instance();
    engine::AdsProvider* provider = Provider();
    if (provider == nullptr) {
        engine::Debug::LogWarning("No ads provider is installed; no rewarded video will be ready");
        return;
    }
    engine::AdsConfiguration configuration{ApplicationId, InterstitialUnitId, RewardedUnitId,
                                           UserConsentFlag(*globalVariablesHolder),
                                           SubjectToGdprFlag(*globalVariablesHolder)};
    // These flags travel with the start call, so they are recorded as applied; the next
    // ApplyConsentIfChanged then does not send the same pair again.
    appliedUserConsent = configuration.userConsent;
    appliedGdpr = configuration.subjectToGdpr;
    const engine::WeakRef<AdsManager> self = Self();
    // Callbacks of a provider that outlives this manager (a reload in place) find it gone.
    auto bind = [self](void (AdsManager::*method)()) {
        return [self, method] {
            if (AdsManager* manager = self.get()) {
                (manager->*method)();
            }
        };
    };
    engine::AdsCallbacks callbacks;
    callbacks.rewardedReady = bind(&AdsManager::OnRewardedReady);
    callbacks.rewardedFail = [self](const std::string& message) {
        if (AdsManager* manager = self.get()) {
            manager->OnRewardedFail(message);
        }
    };
    callbacks.rewardedFailToShow = bind(&AdsManager::OnRewardedFailToShow);
    callbacks.rewardedDismiss = bind(&AdsManager::OnRewardedDismiss);
    callbacks.rewardedComplete = bind(&AdsManager::OnRewardedComplete);
    callbacks.interstitialDismiss = bind(&AdsManager::OnInterstitialDismiss);
    // The first load waits for a successful start, and the GDPR question goes out before it. After
    // a failed start neither happens and the published ready flag is left as it was.
    provider->Start(configuration, std::move(callbacks), [self](bool started) {
        AdsManager* manager = self.get();
        if (manager == nullptr || !started) {
            return;
        }
        manager->AskWhetherGdprApplies();
        manager->LoadRewardedVideo();
    });
}

// Listening lasts from here until OnDisableInit resets the three subscriptions; enabling again
// subscribes afresh.
void AdsManager::OnEnableInit() {
    rewardedSubscription =
        StoreSystem::EventManager::OnShowRewardedVideo.SubscribeScoped(this, &AdsManager::ShowRewardedVideo);
    interstitialSubscription = StoreSystem::EventManager::OnShowInterstitial.SubscribeScoped(
        this, &AdsManager::ShowInterstitialVideo);
    gdprSubscription =
        EventManager::OnSetIsGdprApplicable.SubscribeScoped(this, &AdsManager::AskWhetherGdprApplies);
}

void AdsManager::OnDisableInit() {
    rewardedSubscription.Reset();
    interstitialSubscription.Reset();
    gdprSubscription.Reset();
}

void AdsManager::ApplyConsentIfChanged() {
    engine::AdsProvider* provider = Provider();
    if (provider == nullptr || globalVariablesHolder == nullptr) {
        return;
    }
    const std::string consent = UserConsentFlag(*globalVariablesHolder);
    const std::string gdpr = SubjectToGdprFlag(*globalVariablesHolder);
    // Both flags are sent even when one changed. For example, a start with the EU state Unknown
    // applied GDPR "1": an answer of NonEU turns it into "0" and SetConsent runs, while an answer
    // of EU keeps "1" and, with the same consent, sends nothing.
    if (consent != appliedUserConsent || gdpr != appliedGdpr) {
        provider->SetConsent(consent, gdpr);
        appliedUserConsent = consent;
        appliedGdpr = gdpr;
    }
}

void AdsManager::AskWhetherGdprApplies() {
    engine::AdsProvider* provider = Provider();
    // Once the state is EU or NonEU the question is settled, so raising OnSetIsGdprApplicable
    // again has no effect.
    if (provider == nullptr || globalVariablesHolder == nullptr ||
        globalVariablesHolder->ConsentEUState != Common::ConsentEUState::Unknown) {
        return;
    }
    provider->QueryGdprApplies([self = Self()](bool applies) {
        AdsManager* manager = self.get();
        if (manager == nullptr || manager->globalVariablesHolder == nullptr) {
            return;
        }
        // The new state must be written before the save and the consent check, as both work from
        // the global variables.
        manager->globalVariablesHolder->ConsentEUState =
            applies ? Common::ConsentEUState::EU : Common::ConsentEUState::NonEU;
        SaveSystem::SaveManager::Instance().SaveGlobalVariables();
        manager->ApplyConsentIfChanged();
    });
}

void AdsManager::UpdateRewardedReadyState() {
    if (globalVariablesHolder == nullptr) {
        return;
    }
    const engine::AdsProvider* provider = Provider();
    // No provider counts as not ready. The flag is written before the event is raised, so
    // listeners read the new value; the event is raised even when the value stayed the same.
    globalVariablesHolder->IsRewardedVideoReady = provider != nullptr && provider->IsRewardedVideoReady();
    Common::EventManager::RewardedVideoStateChanged();
}

void AdsManager::ShowRewardedVideo(const RewardAction& onWatched) {
    // One action is held at a time: a new request replaces an action still waiting.
    rewardedSuccessCallback = onWatched;
    engine::AdsProvider* provider = Provider();
    if (provider == nullptr) {
        return;
    }
    ApplyConsentIfChanged();
    if (provider->IsRewardedVideoReady()) {
        provider->ShowRewardedVideo();
        return;
    }
    // With nothing ready this request only starts a load. OnRewardedReady later publishes the
    // state but does not show the video itself.
    provider->LoadRewardedVideo();
    UpdateRewardedReadyState();
}

void AdsManager::LoadRewardedVideo() {
    if (engine::AdsProvider* provider = Provider()) {
        ApplyConsentIfChanged();
        provider->LoadRewardedVideo();
    }
    // Runs without a provider too, so that the ready flag is then published as false.
    UpdateRewardedReadyState();
}

// Leaves a video that is already loaded alone, whereas LoadRewardedVideo asks the provider for one
// in every case.
void AdsManager::TryLoadRewardedVideo() {
    const engine::AdsProvider* provider = Provider();
    if (provider != nullptr && !provider->IsRewardedVideoReady()) {
        LoadRewardedVideo();
    }
}

void AdsManager::ShowInterstitialVideo() {
    engine::AdsProvider* provider = Provider();
    if (provider == nullptr) {
        return;
    }
    ApplyConsentIfChanged();
    // An interstitial that is not ready is loaded for a later request; this one shows nothing.
    if (provider->IsInterstitialReady()) {
        provider->ShowInterstitial();
    } else {
        provider->LoadInterstitial();
    }
}

void AdsManager::LoadInterstitialVideo() {
    if (engine::AdsProvider* provider = Provider()) {
        provider->LoadInterstitial();
    }
}

void AdsManager::OnRewardedReady() {
    UpdateRewardedReadyState();
}

// Only loading failed here, so the stored action is kept, unlike in OnRewardedFailToShow.
void AdsManager::OnRewardedFail(const std::string& message) {
    engine::Debug::LogWarning("A rewarded video could not be loaded: " + message);
    IsRewardedVideoWatchingComplete = false;
    UpdateRewardedReadyState();
    TryLoadRewardedVideo();
}

void AdsManager::OnRewardedFailToShow() {
    IsRewardedVideoWatchingComplete = false;
    // The video never appeared, so its action is dropped and no later completion can pay it.
    rewardedSuccessCallback = nullptr;
    TryLoadRewardedVideo();
}

void AdsManager::OnRewardedComplete() {
    // Only a mark: the payment waits for OnRewardedDismiss, when the video has closed.
    IsRewardedVideoWatchingComplete = true;
}

void AdsManager::OnRewardedDismiss() {
    if (IsRewardedVideoWatchingComplete) {
        // Cleared before the reward runs, so the next video starts out as not watched.
        IsRewardedVideoWatchingComplete = false;
        // Taken before it runs, so a reward can never be paid twice.
        RewardAction reward = std::move(rewardedSuccessCallback);
        rewardedSuccessCallback = nullptr;
        if (reward) {
            reward();
        }
    }
    LoadRewardedVideo();
    // A video closed before its end skips the block above; without this line its action would stay
    // pending and could be paid by a later video.
    rewardedSuccessCallback = nullptr;
    UpdateRewardedReadyState();
}

void AdsManager::OnInterstitialDismiss() {
    LoadInterstitialVideo();
}

} // namespace Zentavo::ThirdParty
