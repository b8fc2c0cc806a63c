/*
 * Multiplies a class ratio by a price-level ratio, so the two are tuned separately instead of in a
 * full grid.
 */
#include "game/catalogue/prices/ClassItemPriceData.h"

namespace Zentavo::CarSystem {

// A class ratio of 2 and a price ratio of 1.5 give 3.
float ClassItemPriceData::GetRatio(Common::CarClass carClass, Common::PriceRatio priceRatio) const {
    return classRatios.at(static_cast<std::size_t>(carClass)) *
           priceRatios.at(static_cast<std::size_t>(priceRatio));
}

void ClassItemPriceData::Describe(engine::reflect::Describer<ClassItemPriceData>& d) {
    d.Field("priceRatios", "", &ClassItemPriceData::priceRatios);
    d.Field("classRatios", "", &ClassItemPriceData::classRatios);
}

} // namespace Zentavo::CarSystem
