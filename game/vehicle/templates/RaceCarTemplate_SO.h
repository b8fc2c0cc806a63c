#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"
#include "game/foundation/common/CarEnums.h"
#include "game/vehicle/kit/KitCarParameters.h"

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

// What a race car of one race type is built from: its body, wheels and engine speeds (the kit car
// parameters, handed to the factory as they are), its gear count (the race's gear table gives the
// ratios), whether it is the player's or an opponent's, and the stats it drives with where no
// catalogue car stands behind it.
//
// Which numbers a car drives with: in a race, every car is set up from the final stats of the
// catalogue car it stands for (its class, stats and upgrades); testGroundStats are used only where
// no catalogue car stands behind the car, on the vehicle test ground, and as the kit's values
// until a race's set-up replaces them. The engine torque is the acceleration stat and the top
// speed the top-speed stat, so neither is a member of its own.
class RaceCarTemplate_SO : public engine::DataAsset, public KitCarParameters {
public:
    Common::RaceType raceType = Common::RaceType::STREET;
    bool isPlayer = true;
    Common::CarClass carClass = Common::CarClass::E;

    int gearCount = 5;
    // WheelType of the kit: FWD 0, RWD 1, AWD 2, BIASED 3.
    int wheelType = 1;

    RaceCarStats testGroundStats;
    // The player's engine sound; opponents have none.
    CarSystem::CarSound_SO* carSound = nullptr;
    // The wheels' burnout smoke, particles a second, and their drift trail, particles a metre.
    float preRaceSmokeRate = 0.0f;
    float tyreTrailRate = 0.0f;

    static void Describe(engine::reflect::Describer<RaceCarTemplate_SO>& d);
};

} // namespace Zentavo::Vehicle
