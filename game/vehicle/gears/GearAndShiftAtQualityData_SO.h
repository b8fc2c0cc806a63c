#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"
#include "game/foundation/common/CarEnums.h"

#include <map>

namespace Zentavo::KARVOTranslator {

// For a drag-race opponent: the quality at which it shifts out of each gear key.
class GearAndShiftAtQualityData_SO : public engine::DataAsset {
public:
    std::map<int, Common::ShiftQuality> gearAndShiftAtQualityDictionary;

    // Throws std::out_of_range for a gear without an entry: a content error.
    Common::ShiftQuality At(int gear) const;

    static void Describe(engine::reflect::Describer<GearAndShiftAtQualityData_SO>& d);
};

} // namespace Zentavo::KARVOTranslator
