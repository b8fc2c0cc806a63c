#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

namespace engine {
class Transform;
}

namespace Zentavo::Common {
class FloatVariable;
}

namespace Zentavo::CarSystem {
class RaceCategoryListHolder_SO;
}

namespace Zentavo::InGameSystem {

// The end of the race, once the player's car is over the line (or the race is ended for it).
//
// Rules of use:
//   - A sub-manager of the race driver, enabled and disabled with the race scene. Finish reports of
//     opponents are ignored; the player's first one starts the end routine, later ones do nothing.
//   - The routine runs one step per frame: the race end for everyone, then the payout (won when
//     every objective holds; the race's cash reward into the wallet; the category moves on after a
//     win of its active race; win and lose streaks; the finish count; the race lists and the globals
//     saved at the end of the frame), the experience, and the hand-over to the game-over screens
//     when the game-over camera is done or after 2 s of unscaled time.
//   - After the last race of a category the experience reads the value of the last race rather
//     than one past the end.
class GameOverManager : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    static constexpr float HandOverSeconds = 2.0f;
    static constexpr int LoseStreakToLog = 2;

    GameOverManager() = default;
    GameOverManager(const GameOverManager& other) : engine::MonoBehaviour(other) {}

    bool isGameOverCameraIsDone = false;

    void InitAwake() override {}
    void OnEnableInit() override;
    void OnDisableInit() override;

    void EventManagerOnRaceIsOverForCar(engine::Transform* car, Common::FloatVariable* raceTime);
    void StartRaceEndSequence();
    void EventManagerOnOnGameOverCameraIsDone();
    // The payout and progress step; answers whether the race was won.
    bool DealWithRaceCategory();

    bool IsPaid() const { return paid; }
    // Whether the paid race was won; false before the payout.
    bool Won() const { return won; }

private:
    engine::Routine RaceEndSequence();
    void GrantExperience(const CarSystem::RaceCategoryListHolder_SO* category, bool won);

    bool paid = false;
    bool won = false;
    bool ending = false;
};

} // namespace Zentavo::InGameSystem
