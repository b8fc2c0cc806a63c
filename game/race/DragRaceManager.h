#pragma once

#include "game/race/RaceManager_Base.h"

namespace Zentavo::Common {
class FloatVariable;
}

namespace Zentavo::InGameSystem {

// The drag race's rules: the player shifts by hand and the shift judge rates every shift; the
// start waits for the player to rev the engine past the pre-timer's threshold. With the car
// performance debugger on (debug builds only) the race runs on automatic gears without the judge
// and the manager takes no part in enabling or disabling the scene.
class DragRaceManager : public RaceManager_Base {
public:
    static constexpr const char* MissingDragControllerError =
        "DRAG ARACININ ÜZERİNDE DragPlayerController YOK!";
    // The player's engine speed must pass this (strictly) before the start for the pre-timer to run.
    static constexpr float PreTimerRPM = 1200.0f;
    static constexpr float IdleRPM = 1000.0f;

    DragRaceManager() = default;
    DragRaceManager(const DragRaceManager& other) = default;

    // Set with the scene.
    bool enableCarPerformanceDebugger = false;
    RaceScenePartRef<IDragShiftManager> dragShiftManager;
    Common::FloatVariable* rpm = nullptr;
    bool isStartPreTimerEventSent = false;

    void AwakeInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateBeforeRaceStarted() override;
    void SetRaceVariables() override;
    void SetReferencesOnCar(KARVOTranslator::KarvoProxyControllerBase& proxy,
                            KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues) override;

    void CheckEnableCarPerformanceDebugger();
    void ActivateDragShiftManager();
    void SetRPMReference(KARVOTranslator::KarvoProxyControllerBase& proxy,
                         KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues);
};

} // namespace Zentavo::InGameSystem
