/*
 * Sets a drift score to reach and compares the player's live score with it. CalculateTargetScore
 * picks an upgrade level, turns it into points per second and nitro seconds, and passes these to
 * TargetScoreFor, which weighs them with AverageMultiplier. It runs before the race and again at
 * its start, each time seeding the shared random generator and then releasing it. The live score
 * variable is only bound at race start, so the objective cannot be met earlier unless one was set
 * beforehand.
 */
#include "game/race/objectives/DriftScoreObjective.h"

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/reflect/Describer.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/drivers/DynamicDifficulty.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/text/MathHelper.h"
#include "game/foundation/text/StringHelper.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/drift/DriftStatCalculator.h"
#include "game/race/objectives/ObjectiveRaceValues.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <cmath>
#include <cstdint>
#include <exception>

namespace Zentavo::InGameSystem::Objective {

std::string DriftScoreObjective::LocalizedUITextForObjective() const {
    return Common::LocalizationHelper::GetTranslation(
        std::string(localizationCategory) + LocalizeBaseKey(),
        {{"X", Common::StringHelper::Score(targetScore)},
         {"Y", Common::StringHelper::CreateString(targetTimeInSeconds)}});
}

std::string DriftScoreObjective::LocalizedStatusUITextForObjective() const {
    // The cast drops the fraction, so 1234.9 is shown as 1234 and a target is not displayed as
    // reached too early.
    const auto score =
        static_cast<std::int64_t>(myDriftScoreVariable != nullptr ? myDriftScoreVariable->Value : 0.0f);
    return Common::LocalizationHelper::GetTranslation(std::string(localizationCategory) + "STATE_" +
                                                          LocalizeBaseKey(),
                                                      {{"X", Common::StringHelper::Score(score)}});
}

std::string DriftScoreObjective::LocalizeVerbAndTarget() const {
    return Common::LocalizationHelper::GetTranslation("OBJECTIVE/TARGET_SCORE") + "\n" +
           Common::StringHelper::Score(targetScore);
}

void DriftScoreObjective::InitBeforeRace(CarSystem::RaceCategoryListHolder_SO* list,
                                         CarSystem::CarDatabase_SO* playerCar) {
    CalculateTargetScore(list, playerCar);
}

void DriftScoreObjective::InitOnRaceStart() {
    // Worked out again from the race's own list and car, which may differ from those given to
    // InitBeforeRace. Without a holder the earlier target stays.
    if (const ActiveRaceVariablesHolder_SO* holder = ObjectiveRaceValues::Holder()) {
        CalculateTargetScore(holder->SelectedRaceCategoryListHolder(), holder->SelectedCarDatabase());
    }
    ObjectiveBase::InitOnRaceStart();
    raceTimer = ObjectiveRaceValues::RaceTimeOr(raceTimer);
    if (const auto* live = ObjectiveRaceValues::PlayerLiveValues()) {
        myDriftScoreVariable = live->currentExactEarnedDriftScoreVariable;
    }
}

bool DriftScoreObjective::AchievedControl() {
    // Reaching the target exactly is enough; without a score variable it is not met.
    return myDriftScoreVariable != nullptr && myDriftScoreVariable->Value >= static_cast<float>(targetScore);
}

// Averages the multiplier weighted by time: each full step counts at its own multiplier and the
// remaining time at the last one reached. For 10 s of drifting, 3 s steps and a cap of 3, the sum
// is 3 + 6 = 9, the 4 s left count at 3, and (9 + 12) / 10 gives 2.1.
double DriftScoreObjective::AverageMultiplier(double drifting, double stepSeconds, int maxMultiplier) {
    if (drifting <= 0.0) {
        return 1.0;
    }
    double sum = 0.0;
    double rest = drifting;
    int steps = 1;
    // If this fails, all the time counts at multiplier 1 and the result is 1. Without the check on
    // stepSeconds, a step of 0 would use up no time and give the cap itself.
    if (maxMultiplier > 1 && drifting > stepSeconds && stepSeconds > 0.0) {
        int i = 1;
        do {
            sum += stepSeconds * i;
            rest -= stepSeconds;
            steps = i + 1;
            ++i;
        } while (steps < maxMultiplier && rest > stepSeconds);
    }
    return (sum + rest * steps) / drifting;
}

int DriftScoreObjective::TargetScoreFor(double dps, float raceSeconds, int maxMultiplier,
                                        float nextMultiplierTime, double nitroSeconds) {
    // The factor falls from 1 at 30 s to 0.95 at 90 s and stays flat outside that range; 60 s
    // gives 0.975.
    const double timeFactor =
        engine::Mathf::Lerp(1.0f, 0.95f, engine::Mathf::Clamp01((raceSeconds - 30.0f) / 60.0f));
    // Drifting time; a race too short to drift in scores nothing (and divides by nothing).
    const double drifting = 0.75 * raceSeconds - 3.0;
    if (drifting <= 0.0) {
        return 0;
    }
    // Each multiplier step is taken as 17% longer than the car's own figure, so 2 s becomes 2.34 s
    // and the average builds up more slowly.
    const double average = AverageMultiplier(drifting, nextMultiplierTime * 1.17, maxMultiplier);
    // One unit of nitroSeconds adds as much as 100 seconds of drifting. With dps 10, average 2,
    // nitro 0.1 and 64.5 s of drifting this is 200 + 1290 = 1490, and the 0.95 factor brings it to
    // 1415 after the cast.
    const double score = dps * average * (100.0 * nitroSeconds) + dps * drifting * average;
    return static_cast<int>(score * timeFactor);
}

float DriftScoreObjective::GetNitroTimeInSeconds(double targetLevel, Common::CarClass carClass) {
    const CarSystem::CarSystemConstantsHolder_SO* constants =
        CarSystem::CarSystemConstantsHolder_SO::Instance();
    if (constants == nullptr || constants->carConstantsHolder == nullptr) {
        return 0.0f;
    }
    // The stat is read one level below the target level. A lookup that throws costs only the nitro
    // share, as 0 still leaves the drifting part of the score.
    try {
        return constants->carConstantsHolder->GetStatValue(static_cast<float>(targetLevel - 1.0),
                                                           Common::RaceType::DRIFT,
                                                           Common::CarStatType::Nitro, carClass, 0.0f);
    } catch (const std::exception&) {
        return 0.0f;
    }
}

void DriftScoreObjective::CalculateTargetScore(const CarSystem::RaceCategoryListHolder_SO* list,
                                               const CarSystem::CarDatabase_SO* car) {
    const CarSystem::CarSystemConstantsHolder_SO* constants =
        CarSystem::CarSystemConstantsHolder_SO::Instance();
    // With an input missing, the target keeps its previous value.
    if (list == nullptr || car == nullptr || constants == nullptr || constants->raceConstants == nullptr) {
        return;
    }
    const DriftStatCalculator stats(*car);
    const auto& difficulties = constants->raceConstants->categoryDifficultyTypes;
    const auto difficulty = difficulties.find(list->RaceCategory());
    // Seeding with the race index makes random draws in the difficulty rule repeat for the same
    // race. Keep this paired with the clock reseed below: a return in between would leave the
    // shared generator on a predictable sequence.
    engine::Random::InitState(list->GetActiveRaceIndex());
    // A category without a difficulty rule races at the car's own level.
    const double level = difficulty != difficulties.end() && difficulty->second != nullptr
                             ? difficulty->second->GetTargetAverageUpgradeLevel(*list, *car)
                             : DriftStatCalculator::MeanUpgradeLevel(*car);
    engine::Random::InitStateFromClock();
    // Category value 0 is reckoned one level higher, so 2.5 becomes 3.5. The max keeps a negative
    // level out of the lookups.
    const double b = list->RaceCategory() == static_cast<CarSystem::RaceCategory>(0)
                         ? std::max(0.0, level + 1.0)
                         : std::max(0.0, level);
    const double dps = DriftStatCalculator::GetCalculatedDPS(car->CarClass(), b);
    const double nitro = GetNitroTimeInSeconds(b, list->CarClass());
    const int score =
        TargetScoreFor(dps, targetTimeInSeconds, stats.MaxMultiplier(), stats.NextMultiplierTime(), nitro);
    targetScore = Common::MathHelper::GetIntRoundedTo100(score);
}

void DriftScoreObjective::Describe(engine::reflect::Describer<DriftScoreObjective>& d) {
    d.Base<CarSystem::ObjectiveBase>();
    // Only the race length is registered; the target is derived again for each race.
    d.Field("targetTimeInSeconds", "", &DriftScoreObjective::targetTimeInSeconds);
}

} // namespace Zentavo::InGameSystem::Objective
