#pragma once

#include "game/vehicle/kit/KARVO_CarControllerV3.h"

#include <vector>

namespace Zentavo::Common {
class GearAndRatiosHolder;
}

namespace Zentavo::KARVOTranslator {

// Builds a car's gear records from its race's gear table when the car is set up for a race.
class GearInitialization {
public:
    // Fills every gear of gears (the car's gear count is its length) from the table's row for that
    // count: the top gear reaches maxSpeed, each gear below the speed its ratio step gives, each
    // truncated to whole km/h from the truncated gear above, and each leaves upward at the speed
    // where the engine reaches gearShiftUpRPM.
    //
    // A count without a row throws std::out_of_range (a content error). A row with fewer ratios
    // than gears, a ratio of 0, a maxEngineRPM of 0 or speeds that are no whole number of km/h
    // (infinite, not a number, out of range) are logged and leave the gears as they were.
    static void InitializeGear(std::vector<KARVO_CarControllerV3::Gear>& gears,
                               const Common::GearAndRatiosHolder& gearAndRatiosHolder, float maxSpeed,
                               float gearShiftUpRPM, float maxEngineRPM);
};

} // namespace Zentavo::KARVOTranslator
