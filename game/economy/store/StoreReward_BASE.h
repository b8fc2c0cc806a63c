#pragma once

#include <string>

namespace Zentavo::StoreSystem {

// Simple store rewards offered for store data: a text for the offer and what taking it does.
class StoreReward_BASE {
public:
    virtual ~StoreReward_BASE() = default;
    virtual std::string RewardToGiveString() const = 0;
    virtual void GiveReward(int amount);
};

// Cash into the wallet.
class CashStoreReward final : public StoreReward_BASE {
public:
    double AmountToGive = 1.0;

    std::string RewardToGiveString() const override;
    void GiveReward(int amount) override;
};

// Gold shown in the offer; taking it gives nothing of its own.
class GoldStoreReward final : public StoreReward_BASE {
public:
    int AmountToGive = 10;

    std::string RewardToGiveString() const override { return "GOLDICON10"; }
};

// Switches the ads off for good.
class NoAdsStoreReward final : public StoreReward_BASE {
public:
    std::string RewardToGiveString() const override { return {}; }
    void GiveReward(int amount) override;
};

// A stand-in that only writes to the error log.
class StoreRewardLogError final : public StoreReward_BASE {
public:
    std::string RewardToGiveString() const override { return "TEST REWARDS"; }
    void GiveReward(int amount) override;
};

} // namespace Zentavo::StoreSystem
