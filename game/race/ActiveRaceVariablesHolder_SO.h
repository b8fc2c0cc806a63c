#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace Zentavo::Common {
class BoolVariable;
class CarControlTypeVariable;
class FloatVariable;
} // namespace Zentavo::Common

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class RaceCategoryListHolder_SO;
class Race_SO_Base;
class Track_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::InGameSystem {

// The one asset that describes the current race: the menus write the category, the race, its
// track and the player's car before the race scene loads; the race scene keeps the race's state
// flags, its time, its gearbox and control settings and the last cash reward in it. There is no
// static instance: the scenes and buttons that need it are handed the one asset. It keeps the
// last race until the menus write the next one.
//
// Each state variable may be a shared variable asset named in the content; every one left unnamed
// gets a variable of the holder's own, so none is ever missing.
class ActiveRaceVariablesHolder_SO : public engine::DataAsset {
public:
    ActiveRaceVariablesHolder_SO();
    ~ActiveRaceVariablesHolder_SO() override;

    CarSystem::RaceCategoryListHolder_SO* selectedRaceCategoryListHolder = nullptr;
    CarSystem::Race_SO_Base* raceSO = nullptr;
    CarSystem::Track_SO* trackSo = nullptr;
    Common::BoolVariable* isRaceStarted = nullptr;
    Common::BoolVariable* isRaceEnded = nullptr;
    Common::BoolVariable* isGameOverSequenceStarted = nullptr;
    Common::FloatVariable* raceTimeAsSeconds = nullptr;
    Common::BoolVariable* automaticGear = nullptr;
    Common::CarControlTypeVariable* carControlTypeVariable = nullptr;
    bool isRaceAndCarValuesOverridenFromGeneralRaceManager = false;

    CarSystem::RaceCategoryListHolder_SO* SelectedRaceCategoryListHolder() const {
        return selectedRaceCategoryListHolder;
    }
    // Also tells the car-system hub that the active race list changed.
    void SetSelectedRaceCategoryListHolder(CarSystem::RaceCategoryListHolder_SO* value);
    CarSystem::Race_SO_Base* RaceSo() const { return raceSO; }
    void SetRaceSo(CarSystem::Race_SO_Base* value) { raceSO = value; }
    CarSystem::Track_SO* TrackSo() const { return trackSo; }
    void SetTrackSo(CarSystem::Track_SO* value) { trackSo = value; }
    bool IsRaceAndCarValuesOverridenFromGeneralRaceManager() const {
        return isRaceAndCarValuesOverridenFromGeneralRaceManager;
    }
    void SetIsRaceAndCarValuesOverridenFromGeneralRaceManager(bool value) {
        isRaceAndCarValuesOverridenFromGeneralRaceManager = value;
    }
    CarSystem::CarDatabase_SO* SelectedCarDatabase() const { return selectedCarDatabase; }
    void SetSelectedCarDatabase(CarSystem::CarDatabase_SO* value) { selectedCarDatabase = value; }
    double RaceCashReward() const { return raceCashReward; }
    void SetRaceCashReward(double value) { raceCashReward = value; }

    Common::BoolVariable& IsRaceStarted() const { return *isRaceStarted; }
    Common::BoolVariable& IsRaceEnded() const { return *isRaceEnded; }
    Common::BoolVariable& IsGameOverSequenceStarted() const { return *isGameOverSequenceStarted; }
    Common::BoolVariable& AutomaticGear() const { return *automaticGear; }
    Common::CarControlTypeVariable& CarControlTypeVariable() const { return *carControlTypeVariable; }
    Common::FloatVariable& RaceTimeAsSeconds() const { return *raceTimeAsSeconds; }

    // The opponent index of the race's first objective that names an opponent; -1 without one.
    int GetAIOpponentIndex() const;
    // The spawned car of that opponent; nullptr without such an objective or car.
    engine::Transform* GetOpponentAITransform() const;

    // Gives every state variable the content left unnamed one of the holder's own.
    void EnsureVariables();
    void OnEnable() override;

    static void Describe(engine::reflect::Describer<ActiveRaceVariablesHolder_SO>& d);

private:
    template <class V> void Ensure(V*& variable);

    CarSystem::CarDatabase_SO* selectedCarDatabase = nullptr;
    double raceCashReward = 0.0;
    std::vector<std::unique_ptr<engine::DataAsset>> ownVariables;
};

} // namespace Zentavo::InGameSystem
