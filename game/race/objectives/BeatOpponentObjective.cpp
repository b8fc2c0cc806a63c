/*
 * Judges the player against one opponent, identified throughout by its seat index. InitBeforeRace
 * supplies the list that names are read from, and InitOnRaceStart then picks up the running race's
 * finish times and checks that the seat is taken. Until OnRaceEnd the answer follows the live
 * places and can change either way; from then on it is a stored comparison of finish times.
 */
#include "game/race/objectives/BeatOpponentObjective.h"

#include "engine/reflect/Describer.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/drivers/DriverConstants_SO.h"
#include "game/catalogue/races/AICarHolder.h"
#include "game/catalogue/races/Driver_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/objectives/ObjectiveRaceValues.h"
#include "game/race/positions/CarRacePositionCalculator.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

namespace Zentavo::InGameSystem::Objective {

std::string BeatOpponentObjective::LocalizedUITextForObjective() const {
    return Common::LocalizationHelper::GetTranslation(std::string(localizationCategory) + LocalizeBaseKey(),
                                                      {{"X", GetOpponentName()}});
}

std::string BeatOpponentObjective::LocalizedStatusUITextForObjective() const {
    // The place shown is the player's own, or 0 without a position variable.
    const int place = myPosition != nullptr ? myPosition->Value : 0;
    return Common::LocalizationHelper::GetTranslation(
        std::string(localizationCategory) + "STATE_" + LocalizeBaseKey(), {{"X", std::to_string(place)}});
}

std::string BeatOpponentObjective::LocalizeVerbAndTarget() const {
    // Filling X with empty text reuses the full sentence's translation, so the name can stand on
    // its own line.
    return Common::LocalizationHelper::GetTranslation(std::string(localizationCategory) + LocalizeBaseKey(),
                                                      {{"X", ""}}) +
           "\n" + GetOpponentName();
}

void BeatOpponentObjective::InitBeforeRace(CarSystem::RaceCategoryListHolder_SO* list,
                                           CarSystem::CarDatabase_SO* playerCar) {
    (void)playerCar;
    // GetOpponentName reads the active race from this list; until it is set the name is empty.
    raceCategoryListHolder = list;
    isRaceEnd = false;
    isAchieved_ = false;
}

void BeatOpponentObjective::InitOnRaceStart() {
    ObjectiveBase::InitOnRaceStart();
    // Cleared again here so that a result stored by an earlier OnRaceEnd cannot answer for the new
    // race.
    isRaceEnd = false;
    isAchieved_ = false;
    targetCarPosition = -1;
    if (const auto* player = ObjectiveRaceValues::PlayerLiveValues()) {
        myFinishTime = player->raceFinishTime;
    }
    // The opponent is the car in its seat, the seat its finish time comes from: several opponents
    // may race copies of one car's data, whose transform is only the last of them spawned.
    if (const CarRacePositionCalculator* positions = ObjectiveRaceValues::Positions()) {
        const auto& entries = positions->Positions();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The player's entry is passed over whatever its aiIndex holds, so it cannot be taken
            // for the opponent.
            if (!entries[i].isPlayerCar && entries[i].aiIndex == opponentIndex) {
                targetCarPosition = static_cast<int>(i);
                break;
            }
        }
    }
    const auto* opponent = ObjectiveRaceValues::OpponentLiveValues(opponentIndex);
    // Overwritten even with null, so a finish time from an earlier race cannot decide this one.
    opponentFinishTime = opponent != nullptr ? opponent->raceFinishTime : nullptr;
}

int BeatOpponentObjective::OpponentRacePosition() const {
    const CarRacePositionCalculator* positions = ObjectiveRaceValues::Positions();
    // The stored index only tells whether the seat had an entry at the start. It is not used to
    // read the entry, because the order changes during the race.
    if (positions == nullptr || targetCarPosition < 0) {
        return 0;
    }
    // Entries move as the order changes: find the opponent's by its seat.
    const CarRacePositionCalculator::CarPosition* entry = positions->EntryOfSeat(opponentIndex);
    return entry != nullptr ? entry->MyPosition : 0;
}

bool BeatOpponentObjective::AchievedControl() {
    // After the end the stored result stands, and later changes in the running order no longer
    // count.
    if (isRaceEnd) {
        return isAchieved_;
    }
    // Without an opponent on the track there is nobody to be behind.
    const int opponentPlace = OpponentRacePosition();
    if (opponentPlace <= 0) {
        return false;
    }
    // A lower place is better: 2 against 3 is met, 3 against 2 is not.
    return myPosition != nullptr && myPosition->Value < opponentPlace;
}

void BeatOpponentObjective::OnRaceEnd() {
    isRaceEnd = true;
    const float mine = myFinishTime != nullptr ? myFinishTime->Value : 0.0f;
    // The later time loses: 61.2 for the player against 63.0 for the opponent is met, while equal
    // times are not. Without an opponent's finish time the objective fails.
    isAchieved_ = opponentFinishTime != nullptr && opponentFinishTime->Value > mine;
}

CarSystem::CarDatabase_SO* BeatOpponentObjective::OpponentCarDatabase() const {
    const ActiveRaceVariablesHolder_SO* holder = ObjectiveRaceValues::Holder();
    const CarSystem::Race_SO_Base* race = holder != nullptr ? holder->RaceSo() : nullptr;
    // The negative check comes first because the cast to size_t would turn -1 into a huge number.
    if (race == nullptr || opponentIndex < 0 ||
        static_cast<std::size_t>(opponentIndex) >= race->AICarHolderList().size()) {
        return nullptr;
    }
    return race->AICarHolderList()[static_cast<std::size_t>(opponentIndex)].CarDatabase();
}

std::string BeatOpponentObjective::GetOpponentName() const {
    // Uses the list's active race rather than the running race that OpponentCarDatabase reads, so
    // the name is available from InitBeforeRace on.
    const CarSystem::Race_SO_Base* race =
        raceCategoryListHolder != nullptr ? raceCategoryListHolder->ActiveRace() : nullptr;
    if (race == nullptr) {
        return {};
    }
    const auto& opponents = race->AICarHolderList();
    if (opponentIndex >= 0 && static_cast<std::size_t>(opponentIndex) < opponents.size()) {
        if (const CarSystem::Driver_SO* driver =
                opponents[static_cast<std::size_t>(opponentIndex)].Driver()) {
            return driver->DriverName();
        }
    }
    // Reached when the index is outside the list or the seat has no driver. The race is passed in
    // to pick the name; without the driver constants the name is empty.
    const CarSystem::DriverConstants_SO* names = CarSystem::DriverConstants_SO::Instance();
    return names != nullptr ? names->GetRandomDriverNameWithSeed(*race) : std::string();
}

void BeatOpponentObjective::Describe(engine::reflect::Describer<BeatOpponentObjective>& d) {
    // The finish times, list and result flags are not registered, since the two Init methods set
    // them for each race.
    d.Base<CarSystem::ObjectiveBase>();
    d.Field("opponentIndex", "", &BeatOpponentObjective::opponentIndex);
    d.Field("myPosition", "", &BeatOpponentObjective::myPosition);
}

} // namespace Zentavo::InGameSystem::Objective
