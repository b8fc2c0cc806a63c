#pragma once

#include "game/catalogue/races/ObjectiveBase.h"
#include "game/race/RaceSceneInterfaces.h"

#include <string>

namespace Zentavo::Common {
class FloatVariable;
class IntVariable;
} // namespace Zentavo::Common

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::InGameSystem::Objective {

// Met while the player is ahead of one opponent in the running order; once the race is over, when
// the opponent's finish time (real, or estimated by the positions) is later than the player's.
class BeatOpponentObjective : public CarSystem::ObjectiveBase, public IOpponentObjective {
public:
    // The opponent's index in the race's opponent list.
    int opponentIndex = 0;
    Common::IntVariable* myPosition = nullptr;
    // The player's finish time; the running race's own once the race starts.
    Common::FloatVariable* myFinishTime = nullptr;
    Common::FloatVariable* opponentFinishTime = nullptr;
    CarSystem::RaceCategoryListHolder_SO* raceCategoryListHolder = nullptr;
    bool isRaceEnd = false;
    bool isAchieved_ = false;

    bool ShowObjectiveCheckBoxUIInGame() const override { return true; }
    std::string LocalizeBaseKey() const override { return "BEAT_OPPONENT_X"; }
    std::string LocalizedUITextForObjective() const override;
    std::string LocalizedStatusUITextForObjective() const override;
    // The objective's text without the name, then the opponent's name, on two lines.
    std::string LocalizeVerbAndTarget() const override;
    void InitBeforeRace(CarSystem::RaceCategoryListHolder_SO* list,
                        CarSystem::CarDatabase_SO* playerCar) override;
    void InitOnRaceStart() override;
    bool AchievedControl() override;
    void OnRaceEnd() override;

    int OpponentIndex() const override { return opponentIndex; }
    CarSystem::CarDatabase_SO* OpponentCarDatabase() const;
    // The opponent's place; 0 when it has no position entry.
    int OpponentRacePosition() const;
    Common::FloatVariable* OpponentFinishTime() const { return opponentFinishTime; }
    std::string GetOpponentName() const;

    static void Describe(engine::reflect::Describer<BeatOpponentObjective>& d);

private:
    // The index of the opponent's entry in the positions; -1 when it has none.
    int targetCarPosition = -1;
};

} // namespace Zentavo::InGameSystem::Objective
