/*
 * Adds up a category's stage multipliers and describes its fields for reflection.
 */
#include "game/catalogue/prices/RaceCategoryCashMultiplierData.h"

namespace Zentavo::CarSystem {

// Samples the curve at whole stages only: multipliers of 1, 1.5 and 2 for stages 1 to 3 add up to
// 4.5.
float RaceCategoryCashMultiplierData::GetMultiplierCumulative(int lastStage) const {
    float sum = 0.0f;
    for (int stage = 1; stage <= lastStage; ++stage) {
        sum += GetMultiplierAtStage(stage);
    }
    return sum;
}

void RaceCategoryCashMultiplierData::Describe(engine::reflect::Describer<RaceCategoryCashMultiplierData>& d) {
    d.Field("WinMultiplierCurve", "", &RaceCategoryCashMultiplierData::WinMultiplierCurve);
    d.Field("LoseMultiplier", "", &RaceCategoryCashMultiplierData::LoseMultiplier);
}

} // namespace Zentavo::CarSystem
