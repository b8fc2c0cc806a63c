/*
 * Compares the race timer with an integer target. A timer set on the objective serves until
 * InitOnRaceStart asks for the running race's own, and both the status text and the check read
 * whichever is held.
 */
#include "game/race/objectives/FinishBeforeTimeObjective.h"

#include "engine/reflect/Describer.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/text/StringHelper.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/objectives/ObjectiveRaceValues.h"

#include <string>

namespace Zentavo::InGameSystem::Objective {

std::string FinishBeforeTimeObjective::LocalizedUITextForObjective() const {
    return Common::LocalizationHelper::GetTranslation(std::string(localizationCategory) + LocalizeBaseKey(),
                                                      {{"X", std::to_string(targetTime)}});
}

std::string FinishBeforeTimeObjective::LocalizedStatusUITextForObjective() const {
    // Shows 0 while no timer is set.
    const float time = raceTimer != nullptr ? raceTimer->Value : 0.0f;
    return Common::LocalizationHelper::GetTranslation(std::string(localizationCategory) + "STATE_" +
                                                          LocalizeBaseKey(),
                                                      {{"X", Common::StringHelper::CreateString(time)}});
}

void FinishBeforeTimeObjective::InitOnRaceStart() {
    ObjectiveBase::InitOnRaceStart();
    // The present timer is passed in as the alternative to the running race's.
    raceTimer = ObjectiveRaceValues::RaceTimeOr(raceTimer);
}

bool FinishBeforeTimeObjective::AchievedControl() {
    // Strictly below: with a target of 60, 59.9 is met and 60.0 is not. Without a timer the
    // objective is not met, although the status text shows 0.
    return raceTimer != nullptr && raceTimer->Value < static_cast<float>(targetTime);
}

void FinishBeforeTimeObjective::Describe(engine::reflect::Describer<FinishBeforeTimeObjective>& d) {
    d.Base<CarSystem::ObjectiveBase>();
    d.Field("targetTime", "", &FinishBeforeTimeObjective::targetTime);
    d.Field("raceTimer", "", &FinishBeforeTimeObjective::raceTimer);
}

} // namespace Zentavo::InGameSystem::Objective
