#pragma once

#include "game/economy/challenges/ChallengeController.h"
#include "game/economy/challenges/ChallengeGenerator.h"

#include <set>

namespace engine {
class Transform;
}

namespace Zentavo::Managers {

// Climb to a place, from behind it, within a number of seconds of the race.
class ReachXPlaceRaceChallenge final : public Common::ChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::ReachXPlace;
    }

    int TimeSeconds = 0;
    int Place = 0;

    static void Describe(engine::reflect::Describer<ReachXPlaceRaceChallenge>& d);
};

class ReachXPlaceChallengeGenerator final : public ChallengeGeneratorOf<ReachXPlaceRaceChallenge> {
public:
    std::unique_ptr<ReachXPlaceRaceChallenge> GetRandomChallengeTyped() override;
};

// Remembers the player's place at the race start; at each checkpoint the player's car passes, a
// challenge counts when its place is better than the starting one, the player holds it now and the
// race clock is within its seconds. Each challenge counts at most once per race, however often the
// player drops back and overtakes again. The start place and the counted set describe the race in
// progress only and are not saved.
class ReachXPlaceChallengeController final : public Common::ChallengeControllerOf<ReachXPlaceRaceChallenge> {
public:
    void OnEnableInit() override;
    void OnDisableInit() override;

    void OnRaceStarted();
    void OnCheckPointPassed(engine::Transform* car, int checkPointIndex);

private:
    int startPosition = 0;
    std::set<const Common::Challenge*> countedThisRace;
};

} // namespace Zentavo::Managers
