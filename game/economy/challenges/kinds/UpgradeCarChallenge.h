#pragma once

#include "game/economy/challenges/CarRelatedChallengeMetaData.h"
#include "game/economy/challenges/ChallengeController.h"
#include "game/economy/challenges/ChallengeGenerator.h"

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::Managers {

// Upgrade cars of a class and race type a number of times, optionally one upgrade type.
class UpgradeCarChallenge final : public CarRelatedChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::UpgradeCar;
    }

    Common::CarUpgradeType CarUpgradeType = Common::CarUpgradeType::ENGINE;
    bool FilterByCarUpgradeType = false;

    static void Describe(engine::reflect::Describer<UpgradeCarChallenge>& d);
};

class UpgradeCarChallengeGenerator final : public CarRelatedChallengeGenerator<UpgradeCarChallenge> {
public:
    std::unique_ptr<UpgradeCarChallenge> GetRandomChallengeTyped() override;
};

// Counts each upgrade of a car whose class and own race type pass the filters.
class UpgradeCarChallengeController final : public Common::ChallengeControllerOf<UpgradeCarChallenge> {
public:
    void OnEnableInit() override;
    void OnDisableInit() override;

    void OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType upgradeType);
};

} // namespace Zentavo::Managers
