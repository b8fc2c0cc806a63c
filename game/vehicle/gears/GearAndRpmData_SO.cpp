/*
 * Looks up the shift window of a gear and describes the window map for reflection.
 */
#include "game/vehicle/gears/GearAndRpmData_SO.h"

#include "engine/reflect/Reflect.h"

#include <stdexcept>
#include <string>

namespace Zentavo::KARVOTranslator {

// Returns a reference into the map, so callers can change the stored window. Using find avoids
// operator[], which would insert a default window for an unknown gear.
GearAndRpmDetailed& GearAndRpmData_SO::At(int gear) {
    const auto found = gearAndRpmDictionary.find(gear);
    if (found == gearAndRpmDictionary.end()) {
        throw std::out_of_range(name + ": no shift window for gear " + std::to_string(gear));
    }
    return found->second;
}

void GearAndRpmData_SO::Describe(engine::reflect::Describer<GearAndRpmData_SO>& d) {
    d.Field("gearAndRpmDictionary", "", &GearAndRpmData_SO::gearAndRpmDictionary);
}

} // namespace Zentavo::KARVOTranslator
