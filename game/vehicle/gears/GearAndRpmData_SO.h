#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"
#include "game/vehicle/gears/GearAndRpmDetailed.h"

#include <map>

namespace Zentavo::KARVOTranslator {

// The drag race's shift windows, one per gear key; the race judges the player's shifts by them and
// the dial draws them.
class GearAndRpmData_SO : public engine::DataAsset {
public:
    std::map<int, GearAndRpmDetailed> gearAndRpmDictionary;

    // Throws std::out_of_range for a gear without a window: a content error.
    GearAndRpmDetailed& At(int gear);

    static void Describe(engine::reflect::Describer<GearAndRpmData_SO>& d);
};

} // namespace Zentavo::KARVOTranslator
