/*
 * Samples the car's speed, gear and engine speed once a frame and hands them to Tick, which times
 * the run from standstill and raises the player's gear-up event from the table built in Awake.
 */
#include "game/race/drag/GearShiftTimesTestForRevs.h"

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"

#include <string>

namespace Zentavo::InGameSystem {

void GearShiftTimesTestForRevs::Awake() {
    GearAndRpmDictionary.clear();
    for (const GearAndRpm& entry : gearAndRpmForTesting) {
        // If a gear is listed twice the later entry wins, and Tick never shifts out of a gear that
        // has no entry.
        GearAndRpmDictionary[entry.gear] = entry.rpm;
    }
    carKarvoProxyController = GetComponent<KARVOTranslator::PlayerKarvoProxyController>();
}

void GearShiftTimesTestForRevs::Start() {
    engine::Debug::LogError(IsOnError);
}

void GearShiftTimesTestForRevs::Update() {
    const KARVOTranslator::PlayerKarvoProxyController* proxy = carKarvoProxyController.get();
    if (proxy == nullptr) {
        return;
    }
    Tick(proxy->KARVO_Speed(), proxy->KARVO_CurrentGear(), proxy->KARVO_EngineRPM(), engine::Time::deltaTime);
}

void GearShiftTimesTestForRevs::Tick(float speed, int gear, float engineRPM, float deltaTime) {
    if (speed < minSpeedForTimerReady) {
        // The flag limits the reset and its log line to one per standstill, and the return holds
        // the timer at zero until the car moves.
        if (!timerResetAndReady) {
            timer = 0.0f;
            timerOnGearUp = 0.0f;
            timerResetAndReady = true;
            engine::Debug::Log(TimerReadyMessage);
        }
        return;
    }
    timerResetAndReady = false;
    const auto shiftAt = GearAndRpmDictionary.find(gear);
    // Both times start at zero, so the first shift waits too: at 0.5 s nothing is raised, at 0.75
    // s it is.
    if (shiftAt != GearAndRpmDictionary.end() && engineRPM >= shiftAt->second &&
        timer - timerOnGearUp > MinTimeBetweenShifts) {
        timerOnGearUp = timer;
        Events::EventManager::PlayerCarGearShift(Common::GearShift::UP);
        engine::Debug::Log("Gear: " + std::to_string(gear + 2) + " ----- Time: " + std::to_string(timer) +
                           " ----- RPM: " + std::to_string(engineRPM));
    }
    timer += deltaTime;
}

} // namespace Zentavo::InGameSystem
