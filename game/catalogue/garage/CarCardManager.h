#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

// Car cards and stars: every card of a car adds to its card count; enough cards make a locked car
// unlockable, unlocking puts it into a garage, and further cards earn it stars up to the star limit.
// Card counts are totals: unlocking and starring up spend no cards.

namespace Zentavo::Common {
class UnlockSystemConstants;
}

namespace Zentavo::CarSystem {

class CarDatabase_SO;
class Garage_SO;

// The car-card sub-manager of the global manager; see the banner above.
class CarCardManager : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // The garage database unlocked cars join; the content's garage when not set.
    void SetGarage(Garage_SO* garage) { garage_SO = garage; }

    // Adds the cards, makes a locked car unlockable once it has enough, and saves the cars at once.
    void EventManager_OnCarDatabaseCardEarned(CarDatabase_SO* car, int count);
    void UpdateCarCardStatus(CarDatabase_SO& car);
    // One more star when the car is ready for it (saved at once); nothing otherwise.
    void StarUp(CarDatabase_SO& car);
    // Unlocks an unlockable car into the first garage with room (the garage saved at the end of the
    // frame) and tells the game; nothing for a car that is not unlockable.
    void UnlockCard(CarDatabase_SO* car);

private:
    Garage_SO& Garage();

    Garage_SO* garage_SO = nullptr;
    const Common::UnlockSystemConstants* unlockSystemConstants = nullptr;
};

} // namespace Zentavo::CarSystem
