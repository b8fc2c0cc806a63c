#pragma once

#include "engine/reflect/Describer.h"
#include "game/vehicle/gears/RPMRange.h"

namespace Zentavo::KARVOTranslator {

// The shift window of one drag-race gear: the target engine speed and how wide the perfect band
// around it is; Init works out the perfect, good and bad bands from them.
class GearAndRpmDetailed {
public:
    float rpm = 0.0f;
    // Half the perfect band's width, in percent of rpm.
    float rpmRangeForPerfect = 0.0f;
    RPMRange rpmRangePerfect;
    RPMRange rpmRangeGood;
    RPMRange rpmRangeBad;

    // Each band is built around the one inside it: good around perfect (20 % penalty), bad around
    // good (40 % penalty).
    void Init();

    static void Describe(engine::reflect::Describer<GearAndRpmDetailed>& d);
};

} // namespace Zentavo::KARVOTranslator
