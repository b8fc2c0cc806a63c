#pragma once

#include <functional>
#include <memory>
#include <string>

// The ad-mediation service behind one interface: rewarded videos and interstitials, started with
// the player's consent flags. The game keeps one rewarded video loaded and pays its reward only
// after the provider reported the video complete and then dismissed.
//
// Rules:
//   - Every callback runs on the main thread from the main-thread queue, never inside the call
//     that caused it.
//   - Consent flags are texts "1" or "0", as mediation services take them; SetConsent replaces
//     them at any time and a provider applies them to every later load and show.
//   - One provider is installed for the process (Current). Release builds install the null one,
//     which never starts, so no ad is ever ready there.

namespace engine {

struct AdsConfiguration {
    std::string applicationId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string userConsent = "0";
    std::string subjectToGdpr = "1";
};

// What the provider reports.
struct AdsCallbacks {
    std::function<void()> rewardedReady;
    std::function<void(const std::string& message)> rewardedFail;
    std::function<void()> rewardedFailToShow;
    std::function<void()> rewardedDismiss;
    std::function<void()> rewardedComplete;
    std::function<void()> interstitialReady;
    std::function<void()> interstitialShow;
    std::function<void()> interstitialDismiss;
};

// The ads service; see the banner above.
class AdsProvider {
public:
    virtual ~AdsProvider() = default;

    // started(true) once the service runs, started(false) when it cannot.
    virtual void Start(const AdsConfiguration& configuration, AdsCallbacks callbacks,
                       std::function<void(bool)> started) = 0;
    virtual void SetConsent(const std::string& userConsent, const std::string& subjectToGdpr) = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    // Whether GDPR applies to this player, as the service judges it.
    virtual void QueryGdprApplies(std::function<void(bool applies)> answer) = 0;

    static AdsProvider* Current();
    static void SetCurrent(std::unique_ptr<AdsProvider> provider);
};

} // namespace engine
