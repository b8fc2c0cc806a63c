/*
 * Keeps the current race's selections and makes sure its six state variables exist. Content may
 * supply shared variables; Ensure creates and owns a replacement for each null pointer, at
 * construction and again on enable. The opponent lookups go from the race's objectives to an index
 * and from there to the car in that holder.
 */
#include "game/race/ActiveRaceVariablesHolder_SO.h"

#include "engine/reflect/Reflect.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/races/ObjectiveBase.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/CarControlTypeVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/RaceSceneInterfaces.h"

namespace Zentavo::InGameSystem {

ActiveRaceVariablesHolder_SO::ActiveRaceVariablesHolder_SO() {
    EnsureVariables();
}

ActiveRaceVariablesHolder_SO::~ActiveRaceVariablesHolder_SO() = default;

// Creating a V needs its full type, which the header only forward-declares, so the template is
// defined here beside its only uses.
template <class V> void ActiveRaceVariablesHolder_SO::Ensure(V*& variable) {
    if (variable != nullptr) {
        return;
    }
    auto own = std::make_unique<V>();
    // The raw pointer stays valid when ownVariables grows, because the vector moves the
    // unique_ptrs and not the objects they own.
    variable = own.get();
    ownVariables.push_back(std::move(own));
}

void ActiveRaceVariablesHolder_SO::EnsureVariables() {
    Ensure(isRaceStarted);
    Ensure(isRaceEnded);
    Ensure(isGameOverSequenceStarted);
    Ensure(raceTimeAsSeconds);
    Ensure(automaticGear);
    Ensure(carControlTypeVariable);
}

// Pointers that are already set are left alone, so repeating the check is harmless to them. One
// that has become null since construction gets a new variable, while the old one stays in
// ownVariables until the holder dies.
void ActiveRaceVariablesHolder_SO::OnEnable() {
    EnsureVariables();
}

void ActiveRaceVariablesHolder_SO::SetSelectedRaceCategoryListHolder(
    CarSystem::RaceCategoryListHolder_SO* value) {
    selectedRaceCategoryListHolder = value;
    // Sent after the store, so a listener that reads the holder sees the new list. It also goes
    // out when the value is unchanged or null.
    CarSystem::EventManager::ActiveRaceCategoryListChanged(value);
}

namespace {

const IOpponentObjective* FirstOpponentObjective(const CarSystem::Race_SO_Base* race) {
    if (race == nullptr) {
        return nullptr;
    }
    for (CarSystem::ObjectiveBase* objective : race->Objectives()) {
        if (const auto* opponent = dynamic_cast<const IOpponentObjective*>(objective)) {
            return opponent;
        }
    }
    return nullptr;
}

} // namespace

int ActiveRaceVariablesHolder_SO::GetAIOpponentIndex() const {
    const IOpponentObjective* objective = FirstOpponentObjective(raceSO);
    // Index 0 is a real opponent, so the absence of one has to be -1.
    return objective != nullptr ? objective->OpponentIndex() : -1;
}

engine::Transform* ActiveRaceVariablesHolder_SO::GetOpponentAITransform() const {
    const int index = GetAIOpponentIndex();
    // A non-negative index can only have come from an objective of raceSO, so the race is known to
    // be non-null below.
    if (index < 0) {
        return nullptr;
    }
    const auto& holders = raceSO->AICarHolderList();
    // The objective's index is not tied to the list's length: index 3 with three holders gives
    // nullptr. The cast to an unsigned type relies on the negative case having returned already.
    if (static_cast<std::size_t>(index) >= holders.size() ||
        holders[static_cast<std::size_t>(index)].carDatabase == nullptr) {
        return nullptr;
    }
    return holders[static_cast<std::size_t>(index)].carDatabase->RuntimeTransform();
}

void ActiveRaceVariablesHolder_SO::Describe(engine::reflect::Describer<ActiveRaceVariablesHolder_SO>& d) {
    using H = ActiveRaceVariablesHolder_SO;
    d.Field("selectedRaceCategoryListHolder", "", &H::selectedRaceCategoryListHolder);
    d.Field("raceSO", "", &H::raceSO);
    d.Field("trackSo", "", &H::trackSo);
    d.Field("isRaceStarted", "", &H::isRaceStarted);
    d.Field("isRaceEnded", "", &H::isRaceEnded);
    d.Field("isGameOverSequenceStarted", "", &H::isGameOverSequenceStarted);
    d.Field("raceTimeAsSeconds", "", &H::raceTimeAsSeconds);
    d.Field("automaticGear", "", &H::automaticGear);
    d.Field("carControlTypeVariable", "", &H::carControlTypeVariable);
    d.Field("isRaceAndCarValuesOverridenFromGeneralRaceManager", "",
            &H::isRaceAndCarValuesOverridenFromGeneralRaceManager);
    // This name and the next start with a capital, unlike their members; the string is what the
    // reflection layer is given.
    d.Field("SelectedCarDatabase", "", &H::selectedCarDatabase);
    d.Field("RaceCashReward", "", &H::raceCashReward);
}

} // namespace Zentavo::InGameSystem
