/*
 * Turns a target engine-speed range into the band for one shift quality, storing the bounds and,
 * for good and bad, the penalty. Only the perfect band uses the percentage; the other two widen
 * the range by fixed amounts.
 */
#include "game/vehicle/gears/RPMRange.h"

#include <stdexcept>
#include <string>

namespace Zentavo::KARVOTranslator {

namespace {

constexpr float GoodBandHalfWidth = 500.0f;
constexpr float NarrowPerfectBandWidth = 500.0f;
constexpr float BadBandMargin = 250.0f;

} // namespace

std::array<float, 2> RPMRange::SetRPMRange(Common::ShiftQuality shiftQuality, float targetRPMMin,
                                           float targetRPMMax, float rpmRangePercentage,
                                           float penaltyPercentageValue) {
    // Cleared before the switch, so a quality that throws leaves both bounds at 0.
    rpmRange = {};
    switch (shiftQuality) {
    case Common::ShiftQuality::PERFECT:
        // A target of 6000 with 2 percent gives 5880 to 6120.
        rpmRange[0] = targetRPMMin - targetRPMMin * rpmRangePercentage * 0.01f;
        rpmRange[1] = targetRPMMax + targetRPMMax * rpmRangePercentage * 0.01f;
        break;
    case Common::ShiftQuality::GOOD:
        // That band is 240 wide, so good becomes 5500 to 6500 around the middle of 6000; a perfect
        // band of 5500 to 6500 would give 5000 to 7000.
        if (targetRPMMax - targetRPMMin < NarrowPerfectBandWidth) {
            // A narrow perfect band still leaves a good band a player can hit.
            const float middle = targetRPMMin + (targetRPMMax - targetRPMMin) * 0.5f;
            rpmRange[0] = middle - GoodBandHalfWidth;
            rpmRange[1] = middle + GoodBandHalfWidth;
        } else {
            rpmRange[0] = targetRPMMin - GoodBandHalfWidth;
            rpmRange[1] = targetRPMMax + GoodBandHalfWidth;
        }
        penaltyPercentage = penaltyPercentageValue;
        break;
    case Common::ShiftQuality::BAD:
        // Around a good band of 5500 to 6500 this gives 5250 to 6750.
        rpmRange[0] = targetRPMMin - BadBandMargin;
        rpmRange[1] = targetRPMMax + BadBandMargin;
        penaltyPercentage = penaltyPercentageValue;
        break;
    default:
        throw std::out_of_range("shiftQuality: " + std::to_string(static_cast<int>(shiftQuality)));
    }
    return rpmRange;
}

} // namespace Zentavo::KARVOTranslator
