#pragma once

#include "game/economy/currency/EventBasedCurrency.h"

namespace Zentavo::StoreSystem {

// The price of watching one rewarded video to the end. It is available while the ads layer reports
// a video ready, and its payment completes only when the video was watched.
class RewardedVideoCurrency final : public AdsManagerControlledCurrency {
public:
    RewardedVideoCurrency() = default;

    double Price() const override { return 1.0; }
    // The translated "FREE".
    std::string CurrencyCode() const override;
    std::string PriceWithCurrencyCode() const override { return CurrencyCode(); }
    bool IsCurrencyAvailable() const override;
    bool CanProcessInstant() const override { return false; }
    PriceKind Kind() const override { return PriceKind::RewardedVideo; }

    // Listens to the common hub's rewarded-video state changes.
    void RegisterCallback(const void* owner, AvailabilityListener listener) override;
    void UnRegisterCallback(const void* owner) override;

    static void Describe(engine::reflect::Describer<RewardedVideoCurrency>& d) { d.Base<Currency>(); }
};

} // namespace Zentavo::StoreSystem
