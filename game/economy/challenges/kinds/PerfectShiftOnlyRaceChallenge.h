#pragma once

#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/economy/challenges/RaceEndChallengeController.h"
#include "game/economy/challenges/RaceRelatedChallengeMetaData.h"

namespace Zentavo::Managers {

// Finish (or win) a drag race in which every shift was perfect.
class PerfectShiftOnlyRaceChallenge final : public RaceRelatedChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::PerfectShiftOnly;
    }

    static void Describe(engine::reflect::Describer<PerfectShiftOnlyRaceChallenge>& d);
};

class PerfectShiftOnlyChallengeGenerator final : public ChallengeGeneratorOf<PerfectShiftOnlyRaceChallenge> {
public:
    std::unique_ptr<PerfectShiftOnlyRaceChallenge> GetRandomChallengeTyped() override;
};

// Counts the shifts of the race in progress: a race counts at its end when it had at least one
// shift and every one was perfect. The counter and the spoiled mark start afresh when the
// controller is enabled and at every race start, and are not saved.
class PerfectShiftOnlyChallengeController final
    : public RaceEndChallengeController<PerfectShiftOnlyRaceChallenge> {
public:
    void OnEnableInit() override;
    void OnDisableInit() override;

    void OnRaceStarted();
    // quality is a ShiftQuality value.
    void OnDragShiftQuality(int quality);

protected:
    void OnRaceEnded(const ChallengeRaceValues& race) override;

private:
    void ResetRace();

    int perfectShiftCount = 0;
    bool failed = false;
};

} // namespace Zentavo::Managers
