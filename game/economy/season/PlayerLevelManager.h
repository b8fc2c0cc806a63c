#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

// The player level: experience from races and the debug menu arrives as the common event
// OnPlayerEarnedXp and raises the level along the designers' curve.
//
// Rules of use:
//   - the global manager calls InitAwake once, after the car cards and before the view
//     controllers, then OnEnableInit / OnDisableInit; the season pass subscribes to the same event
//     after this manager, so for each gain the player level is updated first;
//   - at most one level is gained per gain: the carry-over is kept even when it already pays for
//     the next level, and the next gain, however small, raises the level again;
//   - a level-up is announced with OnPlayerLevelUp (the new level); each gain asks for the global
//     variables to be saved at the end of the frame;
//   - the requirement of the current level is not saved: it is worked out again at every start, so
//     a changed curve counts from the next start. A level whose requirement is not positive is not
//     left: the experience is kept in it.
// Main thread only.

namespace Zentavo::SaveSystem {
class SaveManager;
}

namespace Zentavo::Common {

class PlayerLevelData;
class PlayerLevelConstants_SO;

// The player-level sub-manager of the persistent global object; see the banner above.
class PlayerLevelManager : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    // Takes the save manager, the curve of the global constants and the record of the global
    // variables, then works out the requirement of the current level.
    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // The requirement of the current level, written straight into the record.
    void CalculateRequiredXpForNextLevel();
    // One gain: kept as the last gain, added to the level's experience, and a level-up when it is
    // reached. Saving is the event's, not this call's.
    void AddXP(float xp);

    PlayerLevelData* GetPlayerLevelData() const { return playerLevelData; }

private:
    void EventManager_OnPlayerEarnedXp(float xp);
    void LevelUp();
    bool IsReady() const;

    PlayerLevelData* playerLevelData = nullptr;
    const PlayerLevelConstants_SO* playerLevelConstants = nullptr;
    SaveSystem::SaveManager* saveManager = nullptr;
    bool listening = false;
};

} // namespace Zentavo::Common
