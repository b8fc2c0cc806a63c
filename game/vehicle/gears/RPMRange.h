#pragma once

#include "game/foundation/common/CarEnums.h"

#include <array>

namespace Zentavo::KARVOTranslator {

// One engine-speed band of a drag-race shift window, with the share of final drive a shift inside
// it costs. Bands are worked out from the window's target speed when a car is loaded, never read
// from content.
class RPMRange {
public:
    // Lower bound, upper bound.
    std::array<float, 2> rpmRange{};
    float penaltyPercentage = 0.0f;

    float PenaltyPercentage() const { return penaltyPercentage; }
    float Lower() const { return rpmRange[0]; }
    float Upper() const { return rpmRange[1]; }

    // Builds the band of shiftQuality around [targetRPMMin, targetRPMMax] and keeps it. The perfect
    // band never carries a penalty; the good band is never narrower than 1000. Throws
    // std::out_of_range for a quality outside the three.
    std::array<float, 2> SetRPMRange(Common::ShiftQuality shiftQuality, float targetRPMMin,
                                     float targetRPMMax, float rpmRangePercentage, float penaltyPercentage);
};

} // namespace Zentavo::KARVOTranslator
