#pragma once

#include "engine/backend/AdsProvider.h"

namespace engine {

// The ads service of builds without one: it reports a failed start and never has an ad ready.
class NullAdsProvider final : public AdsProvider {
public:
    void Start(const AdsConfiguration& configuration, AdsCallbacks callbacks,
               std::function<void(bool)> started) override;
    void SetConsent(const std::string&, const std::string&) override {}
    bool IsRewardedVideoReady() const override { return false; }
    void LoadRewardedVideo() override {}
    void ShowRewardedVideo() override {}
    bool IsInterstitialReady() const override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
    void QueryGdprApplies(std::function<void(bool applies)> answer) override;
};

} // namespace engine
