#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/race/drag/GearAndRpm.h"

#include <map>
#include <vector>

namespace Zentavo::KARVOTranslator {
class PlayerKarvoProxyController;
}

namespace Zentavo::InGameSystem {

// A tuning aid for drag cars, never placed on normal cars: it shifts the player's car up at the
// engine speed set per gear and logs the time of every shift since the car last stood still, so
// the shift windows can be tuned against the car's real pull.
class GearShiftTimesTestForRevs : public engine::MonoBehaviour {
public:
    static constexpr const char* IsOnError = "GearShiftTimesTestForRevs IS ON!!!!!!!!!";
    static constexpr const char* TimerReadyMessage = "-------- TIMER READY ---------";
    // Below this speed the car counts as standing still.
    static constexpr float minSpeedForTimerReady = 0.2f;
    // Seconds between two shifts at least.
    static constexpr float MinTimeBetweenShifts = 0.7f;

    GearShiftTimesTestForRevs() = default;
    GearShiftTimesTestForRevs(const GearShiftTimesTestForRevs& other) = default;

    engine::WeakRef<KARVOTranslator::PlayerKarvoProxyController> carKarvoProxyController;
    std::vector<GearAndRpm> gearAndRpmForTesting;
    std::map<int, float> GearAndRpmDictionary;
    float timer = 0.0f;
    float timerOnGearUp = 0.0f;
    bool timerResetAndReady = false;

    // One frame of the aid, for the car's speed (km/h), gear and engine speed.
    void Tick(float speed, int gear, float engineRPM, float deltaTime);

    void Awake() override;
    void Start() override;
    void Update() override;
};

} // namespace Zentavo::InGameSystem
