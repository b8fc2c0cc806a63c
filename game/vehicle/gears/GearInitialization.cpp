/*
 * Builds a car's gear records from its top speed, gear ratios and engine speeds. InitializeGear
 * first checks the table row, then works out speeds from the top gear down and shift speeds from
 * first gear up, and hands over the finished set at the end. WholeSpeed guards each conversion to
 * int. Refuse only logs the reason, so the caller has to return right after it.
 */
#include "game/vehicle/gears/GearInitialization.h"

#include "engine/log/Debug.h"
#include "game/foundation/variables/GearAndRatiosHolder.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace Zentavo::KARVOTranslator {

namespace {

// A speed as the gear records hold it: truncated toward zero, or nothing when the value has no
// whole number of km/h (converting such a float to int is undefined).
std::optional<int> WholeSpeed(float value) {
    // The int maximum rounds up to 2147483648 as a float, which no longer fits an int, so the
    // upper test must refuse equality too.
    if (!std::isfinite(value) || value >= static_cast<float>(std::numeric_limits<int>::max()) ||
        value <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

void Refuse(const Common::GearAndRatiosHolder& holder, std::size_t count, const std::string& why) {
    engine::Debug::LogError(holder.name + ": the " + std::to_string(count) +
                            "-gear row cannot build gears (" + why + "); the car keeps its gears");
}

} // namespace

void GearInitialization::InitializeGear(std::vector<KARVO_CarControllerV3::Gear>& gears,
                                        const Common::GearAndRatiosHolder& gearAndRatiosHolder,
                                        float maxSpeed, float gearShiftUpRPM, float maxEngineRPM) {
    const std::size_t count = gears.size();
    const auto& table = gearAndRatiosHolder.GearAndRatiosDict();
    const auto row = table.find(static_cast<int>(count));
    if (row == table.end()) {
        throw std::out_of_range(gearAndRatiosHolder.name + ": no gear ratios for " + std::to_string(count) +
                                " gears");
    }
    // The lookup comes first, so even an empty gear list throws when the table has no row for 0.
    if (count == 0) {
        return;
    }
    const std::vector<float>& ratios = row->second;
    if (ratios.size() < count) {
        Refuse(gearAndRatiosHolder, count, "only " + std::to_string(ratios.size()) + " ratios");
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (ratios[i] == 0.0f || !std::isfinite(ratios[i])) {
            Refuse(gearAndRatiosHolder, count, "gear " + std::to_string(i + 1) + " has no usable ratio");
            return;
        }
    }
    if (maxEngineRPM == 0.0f) {
        Refuse(gearAndRatiosHolder, count, "the engine's maximum speed is 0");
        return;
    }

    std::vector<int> speeds(count, 0);
    std::optional<int> top = WholeSpeed(maxSpeed);
    if (!top) {
        Refuse(gearAndRatiosHolder, count, "top speed " + std::to_string(maxSpeed));
        return;
    }
    speeds[count - 1] = *top;
    // Starts at the gear below the top and does not run for a single gear. With ratios 3, 2, 1 and
    // a top speed of 200, the speeds are 200, then 1/2 * 200 = 100, then 2/3 * 100 cut to 66.
    for (std::size_t i = count - 1; i-- > 0;) {
        const std::optional<int> speed =
            WholeSpeed(ratios[i + 1] / ratios[i] * static_cast<float>(speeds[i + 1]));
        if (!speed) {
            Refuse(gearAndRatiosHolder, count, "gear " + std::to_string(i + 1) + " speed");
            return;
        }
        speeds[i] = *speed;
    }

    // Built aside, so a refusal halfway leaves the caller's gears untouched.
    std::vector<KARVO_CarControllerV3::Gear> built(count);
    for (std::size_t i = 0; i < count; ++i) {
        // With an upshift at 6300 and a maximum of 7000 rpm, a gear speed of 100 gives 90 and 66
        // gives 59.
        const std::optional<int> target =
            WholeSpeed(static_cast<float>(speeds[i]) * gearShiftUpRPM / maxEngineRPM);
        if (!target) {
            Refuse(gearAndRatiosHolder, count, "gear " + std::to_string(i + 1) + " shift speed");
            return;
        }
        built[i].SetGear(ratios[i], speeds[i], *target);
    }
    gears = std::move(built);
}

} // namespace Zentavo::KARVOTranslator
