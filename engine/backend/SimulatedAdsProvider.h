#pragma once

#include "engine/backend/AdsProvider.h"

#include <memory>
#include <string>

namespace engine {

// An ads service that plays no video: a load makes an ad ready on the next pump, and a shown
// rewarded video ends as set: watched to the end (complete, then dismiss), skipped (dismiss only)
// or failed to show. For debug builds and tests.
class SimulatedAdsProvider final : public AdsProvider {
public:
    enum class Outcome { Watched, Skipped, Failed };

    explicit SimulatedAdsProvider(Outcome outcome = Outcome::Watched) : outcome(outcome) {}

    void SetOutcome(Outcome value) { outcome = value; }
    // Tests: the start reports a failure.
    void SetStartFails(bool fails) { startFails = fails; }
    void SetGdprApplies(bool applies) { gdprApplies = applies; }

    void Start(const AdsConfiguration& configuration, AdsCallbacks callbacks,
               std::function<void(bool)> started) override;
    void SetConsent(const std::string& userConsent, const std::string& subjectToGdpr) override;
    bool IsRewardedVideoReady() const override { return rewardedReady; }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    bool IsInterstitialReady() const override { return interstitialReady; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void QueryGdprApplies(std::function<void(bool applies)> answer) override;

    // What the service was last told.
    const AdsConfiguration& Configuration() const { return configuration; }
    int RewardedLoads() const { return rewardedLoads; }
    int RewardedShows() const { return rewardedShows; }
    int InterstitialShows() const { return interstitialShows; }

private:
    AdsConfiguration configuration;
    AdsCallbacks callbacks;
    Outcome outcome;
    bool started = false;
    bool startFails = false;
    bool gdprApplies = true;
    bool rewardedReady = false;
    bool rewardedLoading = false;
    bool interstitialReady = false;
    int rewardedLoads = 0;
    int rewardedShows = 0;
    int interstitialShows = 0;
    // Loads answered after the provider is gone find this expired.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

} // namespace engine
