/*
 * Looks up the shift quality stored for a gear and registers the gear-to-quality map with the
 * reflection describer.
 */
#include "game/vehicle/gears/GearAndShiftAtQualityData_SO.h"

#include "engine/reflect/Reflect.h"

#include <stdexcept>
#include <string>

namespace Zentavo::KARVOTranslator {

Common::ShiftQuality GearAndShiftAtQualityData_SO::At(int gear) const {
    const auto found = gearAndShiftAtQualityDictionary.find(gear);
    if (found == gearAndShiftAtQualityDictionary.end()) {
        // The asset's name goes into the message, so a missing entry can be traced to its content.
        throw std::out_of_range(name + ": no shift quality for gear " + std::to_string(gear));
    }
    return found->second;
}

void GearAndShiftAtQualityData_SO::Describe(engine::reflect::Describer<GearAndShiftAtQualityData_SO>& d) {
    d.Field("gearAndShiftAtQualityDictionary", "",
            &GearAndShiftAtQualityData_SO::gearAndShiftAtQualityDictionary);
}

} // namespace Zentavo::KARVOTranslator
