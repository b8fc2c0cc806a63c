/*
 * Adds the drag race's own rules on top of RaceManager_Base. The player's rpm variable links the
 * parts: AwakeInit sets it to idle, and UpdateBeforeRaceStarted then watches it until the engine
 * is revved high enough to start the pre-timer. The debugger flag is settled in AwakeInit and
 * decides whether the shift manager takes part and whether enabling and disabling do anything at
 * all.
 */
#include "game/race/DragRaceManager.h"

#include "engine/core/Behaviour.h"
#include "engine/log/Debug.h"
#include "game/foundation/debug/ZDebug.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/CarControlTypeVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"

namespace Zentavo::InGameSystem {

void DragRaceManager::AwakeInit() {
    RaceManager_Base::AwakeInit();
    // Must come before ActivateDragShiftManager, which disables or initialises the shift manager
    // according to this flag.
    CheckEnableCarPerformanceDebugger();
    ActivateDragShiftManager();
    rpm = activeCarKarvoVariablesHolderSoPlayer != nullptr ? activeCarKarvoVariablesHolderSoPlayer->rpm
                                                           : nullptr;
    // Idle (1000) lies below PreTimerRPM (1200), so a higher value still held by the variable
    // cannot start the pre-timer on the first update.
    if (rpm != nullptr) {
        rpm->SetValue(IdleRPM);
    }
    isStartPreTimerEventSent = false;
}

void DragRaceManager::CheckEnableCarPerformanceDebugger() {
    if (!Helper::ZDebug::IsDebugModeEnable()) {
        enableCarPerformanceDebugger = false;
    }
}

void DragRaceManager::ActivateDragShiftManager() {
    auto* shiftManager = GetComponent<IDragShiftManager>();
    dragShiftManager =
        RaceScenePartRef<IDragShiftManager>(dynamic_cast<engine::Component*>(shiftManager), shiftManager);
    if (shiftManager == nullptr) {
        return;
    }
    if (enableCarPerformanceDebugger) {
        if (auto* behaviour = dynamic_cast<engine::Behaviour*>(shiftManager)) {
            behaviour->SetEnabled(false);
        }
    } else {
        shiftManager->InitAwake();
    }
}

void DragRaceManager::OnEnableInit() {
    // The base class is skipped as well; OnDisableInit has the same guard, so the two stay paired
    // as long as the flag does not change in between.
    if (enableCarPerformanceDebugger) {
        return;
    }
    RaceManager_Base::OnEnableInit();
    if (IDragShiftManager* shiftManager = dragShiftManager.get()) {
        shiftManager->OnEnableInit();
    }
}

void DragRaceManager::OnDisableInit() {
    if (enableCarPerformanceDebugger) {
        return;
    }
    RaceManager_Base::OnDisableInit();
    if (IDragShiftManager* shiftManager = dragShiftManager.get()) {
        shiftManager->OnDisableInit();
    }
}

void DragRaceManager::UpdateBeforeRaceStarted() {
    RaceManager_Base::UpdateBeforeRaceStarted();
    // The comparison is strict: exactly 1200 keeps waiting, 1201 goes on. The flag then lets both
    // events go out once per AwakeInit.
    if (isStartPreTimerEventSent || rpm == nullptr || !(rpm->Value > PreTimerRPM)) {
        return;
    }
    isStartPreTimerEventSent = true;
    Events::EventManager::StartPreTimer();
    Events::EventManager::StartWheelSpin();
}

void DragRaceManager::SetRaceVariables() {
    raceVariablesHolder->CarControlTypeVariable().SetControlType(Common::CarControlType::AUTO_GAS);
    // Gears are manual in a normal race and automatic only under the debugger, where no shift
    // manager is initialised.
    raceVariablesHolder->AutomaticGear().SetValue(enableCarPerformanceDebugger);
}

void DragRaceManager::SetReferencesOnCar(KARVOTranslator::KarvoProxyControllerBase& proxy,
                                         KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues) {
    RaceManager_Base::SetReferencesOnCar(proxy, liveValues);
    SetResetCarValues(proxy, liveValues);
    SetRPMReference(proxy, liveValues);
}

void DragRaceManager::SetRPMReference(KARVOTranslator::KarvoProxyControllerBase& proxy,
                                      KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues) {
    if (auto* dragController = CarPart<IDragController>(proxy)) {
        dragController->SetRPMIndicatorValue(liveValues != nullptr ? liveValues->rpm : nullptr);
    } else {
        engine::Debug::LogError(MissingDragControllerError);
    }
}

} // namespace Zentavo::InGameSystem
