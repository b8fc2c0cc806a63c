#pragma once

#include "game/catalogue/Query.h"
#include "game/catalogue/parts/PerformancePart.h"

namespace Zentavo::CarSystem {

// Filters of part sequences; each keeps the order of the sequence it filters and they chain.
struct PerformancePartListHelper {
    using Parts = Query<PerformancePart>;

    static Parts FilterByClass(const Parts& parts, Common::CarClass carClass) {
        return parts.Where([carClass](const PerformancePart& part) { return part.CarClass() == carClass; });
    }
    static Parts FilterByRarity(const Parts& parts, Common::Rarity rarity) {
        return parts.Where([rarity](const PerformancePart& part) { return part.Rarity() == rarity; });
    }
    // GENERIC selects the parts that fit every maker.
    static Parts FilterByManufacturer(const Parts& parts, CarManufacturer manufacturer) {
        return parts.Where(
            [manufacturer](const PerformancePart& part) { return part.CarManufacturer() == manufacturer; });
    }
    static Parts FilterByUpgradeType(const Parts& parts, Common::CarUpgradeType type) {
        return parts.Where([type](const PerformancePart& part) { return part.RelatedUpgradeType() == type; });
    }
    static Parts FilterIfUserHas(const Parts& parts) {
        return parts.Where([](const PerformancePart& part) { return part.TotalCount() > 0; });
    }
};

} // namespace Zentavo::CarSystem
