#pragma once

#include "game/economy/challenges/ChallengeController.h"
#include "game/economy/challenges/ChallengeRaceValues.h"
#include "game/foundation/events/RaceEventManager.h"

namespace Zentavo::Managers {

// A controller that counts at the end of a race, from the values of the race that just ended. It
// listens to the race end only while it holds challenges.
template <class T> class RaceEndChallengeController : public Common::ChallengeControllerOf<T> {
public:
    void OnEnableInit() override {
        Common::ChallengeControllerOf<T>::OnEnableInit();
        InGameSystem::Events::EventManager::OnRaceEnd.Subscribe(this, &RaceEndChallengeController::OnRaceEnd);
    }

    void OnDisableInit() override {
        Common::ChallengeControllerOf<T>::OnDisableInit();
        InGameSystem::Events::EventManager::OnRaceEnd.Unsubscribe(this,
                                                                  &RaceEndChallengeController::OnRaceEnd);
    }

    void OnRaceEnd() {
        const std::optional<ChallengeRaceValues> race = ChallengeRaceValuesSource::Current();
        if (race) {
            OnRaceEnded(*race);
        }
    }

protected:
    virtual void OnRaceEnded(const ChallengeRaceValues& race) = 0;
};

} // namespace Zentavo::Managers
