/*
 * Derives the perfect, good and bad shift ranges of a gear from its target rpm and the width of
 * the perfect range.
 */
#include "game/vehicle/gears/GearAndRpmDetailed.h"

#include "engine/reflect/Reflect.h"

namespace Zentavo::KARVOTranslator {

namespace {

constexpr float GoodPenaltyPercentage = 20.0f;
constexpr float BadPenaltyPercentage = 40.0f;

} // namespace

void GearAndRpmDetailed::Init() {
    using Common::ShiftQuality;
    // The order matters: good is built from the bounds of perfect, and bad from the bounds of
    // good.
    rpmRangePerfect.SetRPMRange(ShiftQuality::PERFECT, rpm, rpm, rpmRangeForPerfect, 0.0f);
    rpmRangeGood.SetRPMRange(ShiftQuality::GOOD, rpmRangePerfect.Lower(), rpmRangePerfect.Upper(), 0.0f,
                             GoodPenaltyPercentage);
    rpmRangeBad.SetRPMRange(ShiftQuality::BAD, rpmRangeGood.Lower(), rpmRangeGood.Upper(), 0.0f,
                            BadPenaltyPercentage);
}

// Describes only the two inputs; the three ranges come from Init.
void GearAndRpmDetailed::Describe(engine::reflect::Describer<GearAndRpmDetailed>& d) {
    d.Field("rpm", "", &GearAndRpmDetailed::rpm);
    d.Field("rpmRangeForPerfect", "", &GearAndRpmDetailed::rpmRangeForPerfect);
}

} // namespace Zentavo::KARVOTranslator
