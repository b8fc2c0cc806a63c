/*
 * Gathers a snapshot of the running race for the challenge controllers. Publish hands over Read as
 * a function, so nothing is cached here and each call builds its result from the registry's
 * current state. Read follows registry, active race holder and race in turn and gives up if one is
 * missing; the other sources are optional, and a missing one leaves the matching fields at their
 * defaults.
 */
#include "game/race/RaceChallengeValuesPublisher.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/challenges/ChallengeRaceValues.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/objectives/ObjectiveManager.h"
#include "game/race/positions/CarRacePositionCalculator.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

namespace Zentavo::InGameSystem {

namespace {

// A variable that is not assigned reads as 0.
float ValueOf(const Common::FloatVariable* variable) {
    return variable != nullptr ? variable->Value : 0.0f;
}

} // namespace

void RaceChallengeValuesPublisher::Publish() {
    Managers::ChallengeRaceValuesSource::Set(&RaceChallengeValuesPublisher::Read);
}

void RaceChallengeValuesPublisher::Withdraw() {
    Managers::ChallengeRaceValuesSource::Clear();
}

std::optional<Managers::ChallengeRaceValues> RaceChallengeValuesPublisher::Read() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const ActiveRaceVariablesHolder_SO* holder =
        registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
    CarSystem::Race_SO_Base* race = holder != nullptr ? holder->RaceSo() : nullptr;
    // A race can only be found through a registry and a holder, so this one check also covers the
    // unguarded uses of both further down.
    if (race == nullptr) {
        return std::nullopt;
    }
    Managers::ChallengeRaceValues values;
    values.raceType = race->RaceType();
    if (const CarSystem::RaceCategoryListHolder_SO* category = race->RaceCategoryListHolder()) {
        values.categoryCarClass = category->CarClass();
        values.raceCategory = category->RaceCategory();
    }
    values.hasOpponents = !race->AICarHolderList().empty();
    if (const CarSystem::CarDatabase_SO* car = holder->SelectedCarDatabase()) {
        values.selectedCarClass = car->CarClass();
        values.selectedCarRaceType = car->RaceType();
        values.playerCarTransform = car->RuntimeTransform();
    }
    values.raceTimeSeconds = ValueOf(holder->raceTimeAsSeconds);

    const KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* live =
        registry->PlayerActiveCarKarvoValuesHolder();
    const bool playerFinished =
        live != nullptr && live->isRaceOverForThisCar != nullptr && live->isRaceOverForThisCar->Value;
    // This must come before the win is read below. Until the player's own finish flag is set the
    // objectives are left alone, so a read in mid-race does not end them early.
    if (playerFinished) {
        if (auto* objectives = dynamic_cast<Objective::ObjectiveManager*>(registry->ObjectiveManager())) {
            objectives->OnRaceEnd();
        }
    }
    values.isWin = race->IsAllObjectivesSuccess();

    const auto* positions =
        dynamic_cast<const CarRacePositionCalculator*>(registry->CarRacePositionCalculator());
    // With no calculator or no position variable the player counts as first.
    values.playerPosition =
        positions != nullptr && positions->myPosition != nullptr ? positions->myPosition->Value : 1;

    // The drift, damage, speed, nitro and collision figures come from the player's live values;
    // without them the fields stay as constructed.
    if (live != nullptr) {
        values.totalDriftLength = ValueOf(live->totalDriftLength);
        values.carTotalDamage = ValueOf(live->carTotalDamage);
        values.topSpeed = live->inRaceChallengeData.TopSpeed;
        values.nitroSeconds = live->inRaceChallengeData.NitroSeconds;
        values.uniqueRigidCollision = live->inRaceChallengeData.UniqueRigidCollision;
    }
    return values;
}

} // namespace Zentavo::InGameSystem
