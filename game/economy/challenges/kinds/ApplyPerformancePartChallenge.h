/*
 * Declares a challenge on part rarity as three cooperating classes: the data, a generator that
 * creates it and a controller that turns install events into progress. They are tied together by
 * the data type used as template argument, so the controller's test receives the same fields the
 * generator filled in.
 */
#pragma once

#include "game/economy/challenges/ChallengeController.h"
#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/foundation/common/CarEnums.h"

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class PerformancePart;
} // namespace Zentavo::CarSystem

namespace Zentavo::Managers {

// Install a performance part of a rarity.
class ApplyPerformancePartChallenge final : public Common::ChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::ApplyPerformancePart;
    }

    // The rarity a part must equal exactly; a higher one does not count.
    Common::Rarity Rarity = Common::Rarity::Common;

    static void Describe(engine::reflect::Describer<ApplyPerformancePartChallenge>& d);
};

class ApplyPerformacePartChallengeGenerator final
    : public ChallengeGeneratorOf<ApplyPerformancePartChallenge> {
public:
    std::unique_ptr<ApplyPerformancePartChallenge> GetRandomChallengeTyped() override;
};

// Counts each installed part of the rarity asked for.
class ApplyPerformacePartChallengeController final
    : public Common::ChallengeControllerOf<ApplyPerformancePartChallenge> {
public:
    void OnEnableInit() override;
    void OnDisableInit() override;

    // Takes the event's full parameter list so that it can be subscribed, though it uses part
    // alone.
    void OnPerformancePartInstalled(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType upgradeType,
                                    int slotIndex, CarSystem::PerformancePart* part);
};

} // namespace Zentavo::Managers
