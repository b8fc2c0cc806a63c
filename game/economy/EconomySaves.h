#pragma once

namespace Zentavo::StoreSystem {

// The saves the economy asks for when it changes progress that other databases hold: a card earned
// changes the cars, the parts or the wallet, and the store variables hold the stocks.
class EconomySaves {
public:
    static void GlobalVariablesAtEndOfFrame();
    static void StoreVariablesAtEndOfFrame();
    static void AllCarsAtEndOfFrame();
    static void PerformancePartsAtEndOfFrame();
};

} // namespace Zentavo::StoreSystem
