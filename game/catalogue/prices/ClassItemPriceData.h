#pragma once

#include "engine/reflect/Reflect.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/common/EconomyEnums.h"

#include <vector>

namespace Zentavo::CarSystem {

// One price table of cars or customization items: a ratio per price ratio and a ratio per car class.
class ClassItemPriceData {
public:
    std::vector<float> priceRatios;
    std::vector<float> classRatios;

    // classRatios[class] x priceRatios[ratio]; an index outside a table throws std::out_of_range.
    float GetRatio(Common::CarClass carClass, Common::PriceRatio priceRatio) const;

    static void Describe(engine::reflect::Describer<ClassItemPriceData>& d);
};

} // namespace Zentavo::CarSystem
