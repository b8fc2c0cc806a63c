#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "game/race/RaceSceneInterfaces.h"

// Car components: the small parts of every car object that watch the car and feed challenges,
// lights, audio and collisions.
//
// Rules of use:
//   - a car component never runs on its own: the car's CarComponentManager calls Init once when
//     the car is created, then OnEnableInit and OnDisableInit as the car is enabled and disabled;
//   - Init starts the delayed set-up, which runs DelayInit one frame later, by when the race has
//     handed the car its live-value holder through SetActiveCarKarvoVariables;
//   - a race-only component is destroyed at once on a car shown outside a race;
//   - components that also do per-frame work implement IUpdateInit and get UpdateInit from the
//     race manager once every car of the race is spawned.

namespace Zentavo::KARVOTranslator {
class ActiveCarKARVOVariablesHolder_SO;
}

namespace Zentavo::InGameSystem {

class CarReferenceHolderOnCarPrefab;

// The base of the car's small components, driven by the car's component manager.
class CarComponent : public engine::MonoBehaviour, public ICarComponent {
public:
    // Works only in race scenes; elsewhere the manager removes it.
    bool raceSceneOnlyComponent = false;
    // The car's live values, given by the race.
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* activeRaceVariablesHolder = nullptr;

    // Starts the delayed set-up; an override calls the base first.
    virtual void Init(CarReferenceHolderOnCarPrefab& carReferenceHolder);
    virtual void DelayInit() {}
    virtual void OnEnableInit() {}
    virtual void OnDisableInit() {}

    void SetActiveCarKarvoVariables(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* holder) override {
        activeRaceVariablesHolder = holder;
    }

protected:
    CarComponent() = default;
    CarComponent(const CarComponent& other) = default;

private:
    engine::Routine DelayedInit();
};

} // namespace Zentavo::InGameSystem
