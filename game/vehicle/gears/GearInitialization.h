#pragma once

#include "game/vehicle/kit/KARVO_CarControllerV3.h"

#include <vector>

// Gears and shift windows: the gear records a car races with, built from its race's gear table,
// and the drag race's shift windows (GearAndRpmDetailed: a perfect, a good and a bad engine-speed
// band per gear, each with the share of final drive a shift inside it costs).
//
// Rules of use: gears are built once per race, when the car is set up (the proxy's SetCarStats);
// shift windows are worked out with Init when the drag race loads the car. Neither ever turns an
// infinite or out-of-range speed into a gear record.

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
