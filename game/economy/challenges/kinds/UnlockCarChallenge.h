/*
 * Declares the car unlock challenge with its generator and its controller, which listens to an
 * event of the car system instead of waiting for a race to end.
 */
#pragma once

#include "game/economy/challenges/CarRelatedChallengeMetaData.h"
#include "game/economy/challenges/ChallengeController.h"
#include "game/economy/challenges/ChallengeGenerator.h"

namespace Zentavo::CarSystem {
// A forward declaration is enough here, as the handler only takes a pointer.
class CarDatabase_SO;
}

namespace Zentavo::Managers {

// Unlock a car, any car: the generator sets no filters.
class UnlockCarChallenge final : public CarRelatedChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::UnlockCar;
    }

    static void Describe(engine::reflect::Describer<UnlockCarChallenge>& d);
};

class UnlockCarChallengeGenerator final : public ChallengeGeneratorOf<UnlockCarChallenge> {
public:
    std::unique_ptr<UnlockCarChallenge> GetRandomChallengeTyped() override;
};

class UnlockCarChallengeController final : public Common::ChallengeControllerOf<UnlockCarChallenge> {
public:
    void OnEnableInit() override;
    void OnDisableInit() override;

    // Must keep the signature of the unlock event it is subscribed to, although the car isn't
    // used.
    void OnUnlockCar(CarSystem::CarDatabase_SO* car);
};

} // namespace Zentavo::Managers
