#pragma once

#include "game/economy/challenges/ChallengeController.h"
#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/foundation/common/EconomyEnums.h"

namespace Zentavo::Managers {

// Earn an amount of cash, from races or from anything else.
class WinCahshChallenge final : public Common::ChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::WinCash;
    }

    static void Describe(engine::reflect::Describer<WinCahshChallenge>& d);
};

class WinCashChallengeGenerator final : public ChallengeGeneratorOf<WinCahshChallenge> {
public:
    std::unique_ptr<WinCahshChallenge> GetRandomChallengeTyped() override;
};

// Adds every rise of the cash balance; spending never lowers the value.
class WinCashChallengeController final : public Common::ChallengeControllerOf<WinCahshChallenge> {
public:
    void OnEnableInit() override;
    void OnDisableInit() override;

    void OnCurrencyChange(Common::LocalCurrencyType currency, double difference);
};

} // namespace Zentavo::Managers
