#pragma once

#include "engine/core/WeakRef.h"

namespace engine {
class Image;
}

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class Driver_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

class CarInfoUI;
class GameOverCarSnapshotManager;
class RacerDetailGameOver;

// One of the two racer panels of the game-over screen (the winner's on the left): the car's photo
// and information, and the racer's details.
class PlayerAndRivalLeftRightGameOver {
public:
    engine::WeakRef<engine::Image> image;
    engine::WeakRef<CarInfoUI> carInfoUI;
    engine::WeakRef<RacerDetailGameOver> racerDetail;
    bool isLeftCar = false;

    void Init(bool isPlayer, CarSystem::CarDatabase_SO* car, int position, float finishTime,
              float opponentFinishTime, bool hasBeatOpponentObjective, const CarSystem::Driver_SO* driver,
              GameOverCarSnapshotManager* snapshotManager);
    void OnEnableInit();
    void OnDisableInit();
};

} // namespace Zentavo::UI
