#pragma once

#include "game/foundation/save/SaveableScriptableObject.h"

namespace Zentavo::Common {

// A limited stock: how many more times something can be taken (a time-limited race category, a store
// offer). Its count is saved with the store variables ("c", also at zero) while it differs from the
// full stock; the full stock is designers' data.
class Stock_SO : public SaveSystem::SaveableScriptableObject {
public:
    int StockCountVariable() const { return stockCountVariable; }
    int DefaultStockCount() const { return defaultStockCount; }
    void SetDefaultStockCount(int count) { defaultStockCount = count; }
    bool HasStock() const { return stockCountVariable > 0; }

    // No event, no save.
    void SetStockCountToDefault() { stockCountVariable = defaultStockCount; }
    void SetStockCountToSavedValue(int count) { stockCountVariable = count; }
    // One less, never below zero; tells the game and saves the store variables at once.
    void DecreaseStock();
    // Back to the full stock; tells the game, no save.
    void RefillStockToDefaultValue();

    bool IsDefault() const override;
    void SetToDefaultValues() override;

    void OnEnable() override;

    static void Describe(engine::reflect::Describer<Stock_SO>& d);

private:
    int stockCountVariable = 0;
    int defaultStockCount = 0;
};

} // namespace Zentavo::Common
