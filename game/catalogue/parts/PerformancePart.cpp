/*
 * Computes a part's boost, resets the player's counts and lists the fields for reflection.
 */
#include "game/catalogue/parts/PerformancePart.h"

#include "game/foundation/common/EnumTable.h"

namespace Zentavo::CarSystem {

// The rarity's integer value sets the step, so renumbering the enum changes every boost. For value
// 2 the boost is 0.2 * 3 = 0.6, or 0.8 for a maker's own part.
float PerformancePart::BoostLevel() const {
    float boost = baseBoostValue * static_cast<float>(Common::EnumToInt(rarity) + 1);
    if (PerformancePartType() == PerformancePartType::ManufacturerSpecific) {
        boost += baseBoostValue;
    }
    return boost;
}

void PerformancePart::SetToDefaultValues() {
    SaveableScriptableObject::SetToDefaultValues();
    totalCount = 0;
    useCount = 0;
}

// useCount is left out because fitting the saved parts again counts it anew.
void PerformancePart::Describe(engine::reflect::Describer<PerformancePart>& d) {
    d.Base<Common::Buyable>();
    d.Field("totalCount", "tc", &PerformancePart::totalCount);
    d.Field("carClass", "", &PerformancePart::carClass);
    d.Field("rarity", "", &PerformancePart::rarity);
    d.Field("relatedUpgradeType", "", &PerformancePart::relatedUpgradeType);
    d.Field("carManufacturer", "", &PerformancePart::carManufacturer);
}

} // namespace Zentavo::CarSystem
