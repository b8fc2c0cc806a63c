#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Describer.h"
#include "game/foundation/common/CarEnums.h"

#include <string>

namespace Zentavo::CarSystem {
class CarSound_SO;
}

namespace Zentavo::Vehicle {

// The final stats of a car as the race hands them to its proxy: value and level ratio of top
// speed, acceleration, handling and nitro.
struct RaceCarStats {
    double topSpeed = 200.0;
    float topSpeedRatio = 0.0f;
    double acceleration = 300.0;
    float accelerationRatio = 0.0f;
    double handling = 150.0;
    float handlingRatio = 0.0f;
    double nitro = 0.04;
    float nitroRatio = 0.0f;

    static void Describe(engine::reflect::Describer<RaceCarStats>& d);
};

// What a race car of one race type is built from: its body and wheels, its engine, its gear count
// (the race's gear table gives the ratios), whether it is the player's or an opponent's, and the
// stats it races with while the car catalogue gives none.
class RaceCarTemplate_SO : public engine::DataAsset {
public:
    Common::RaceType raceType = Common::RaceType::STREET;
    bool isPlayer = true;
    Common::CarClass carClass = Common::CarClass::E;

    float mass = 1350.0f;
    engine::Vector3 bodyCenter{0.0f, 0.75f, 0.0f};
    engine::Vector3 bodySize{1.8f, 0.7f, 4.2f};
    engine::Vector3 centerOfMass{0.0f, 0.45f, 0.0f};
    float wheelRadius = 0.34f;
    float wheelWidth = 0.24f;
    float wheelCenterHeight = 0.42f;
    float halfTrack = 0.78f;
    float frontAxle = 1.3f;
    float rearAxle = -1.3f;

    float maxEngineTorque = 300.0f;
    float maxspeed = 200.0f;
    float minEngineRPM = 1000.0f;
    float maxEngineRPM = 7000.0f;
    float gearShiftUpRPM = 5750.0f;
    float finalRatio = 3.23f;
    int gearCount = 5;
    // WheelType of the kit: FWD 0, RWD 1, AWD 2, BIASED 3.
    int wheelType = 1;
    bool useNOS = true;
    float NoS = 100.0f;

    RaceCarStats stats;
    // The player's engine sound; opponents have none.
    CarSystem::CarSound_SO* carSound = nullptr;

    static void Describe(engine::reflect::Describer<RaceCarTemplate_SO>& d);
};

} // namespace Zentavo::Vehicle
