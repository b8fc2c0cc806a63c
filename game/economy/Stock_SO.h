#pragma once

#include "game/foundation/save/SaveableScriptableObject.h"

namespace Zentavo::Common {

// A limited stock of something the player can take (plays of a time-limited race category, say):
// what is left counts down from the designer's default and is saved as {"id":..,"c":left}, the count
// written even when it is full.
class Stock_SO final : public SaveSystem::SaveableScriptableObject {
public:
    int StockCount() const { return stockCountVariable; }
    int DefaultStockCount() const { return defaultStockCount; }
    void SetStockCount(int count) { stockCountVariable = count; }

    // At its default while the stock is full.
    bool IsDefault() const override { return stockCountVariable == defaultStockCount; }
    void SetToDefaultValues() override { stockCountVariable = defaultStockCount; }

    static void Describe(engine::reflect::Describer<Stock_SO>& d) {
        d.Field("stockCountVariable", "c", &Stock_SO::stockCountVariable).Always();
        d.Field("defaultStockCount", "", &Stock_SO::defaultStockCount);
        d.Base<SaveSystem::SaveableScriptableObject>();
    }

private:
    int stockCountVariable = 0;
    int defaultStockCount = 0;
};

} // namespace Zentavo::Common
