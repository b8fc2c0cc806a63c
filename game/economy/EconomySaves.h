#pragma once

namespace Zentavo::StoreSystem {

// The saves the economy asks for when a card changes progress that the catalogue's databases hold.
class EconomySaves {
public:
    static void AllCarsAtEndOfFrame();
    static void PerformancePartsAtEndOfFrame();
};

} // namespace Zentavo::StoreSystem
