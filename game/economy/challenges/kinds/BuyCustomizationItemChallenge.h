#pragma once

#include "game/economy/challenges/CarRelatedChallengeMetaData.h"
#include "game/economy/challenges/ChallengeController.h"
#include "game/economy/challenges/ChallengeGenerator.h"

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class CustomizationItem;
} // namespace Zentavo::CarSystem

namespace Zentavo::Managers {

// Buy a customization item of one kind for a car of a class. Never asks for neon.
class BuyCustomizationItemChallenge final : public CarRelatedChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::BuyCustomizationItem;
    }

    Common::CustomizationType CustomizationType = Common::CustomizationType::BodyColor;

    static void Describe(engine::reflect::Describer<BuyCustomizationItemChallenge>& d);
};

class BuyCustomizationItemChallengeGenerator final
    : public CarRelatedChallengeGenerator<BuyCustomizationItemChallenge> {
public:
    std::unique_ptr<BuyCustomizationItemChallenge> GetRandomChallengeTyped() override;
};

// Counts a bought item of the kind asked for, on a car whose class and own race type pass the filters.
class BuyCustomizationItemChallengeController final
    : public Common::ChallengeControllerOf<BuyCustomizationItemChallenge> {
public:
    void OnEnableInit() override;
    void OnDisableInit() override;

    void OnCustomizationItemBuy(CarSystem::CarDatabase_SO* car, CarSystem::CustomizationItem* item);
};

} // namespace Zentavo::Managers
