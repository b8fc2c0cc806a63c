/*
 * Keeps the count of a limited stock: it starts full, goes down one at a time and can be filled
 * again. Taking one and refilling both raise the stock event, but only taking one also saves the
 * store variables.
 */
#include "game/economy/Stock_SO.h"

#include "game/economy/StoreVariables_SO.h"
#include "game/foundation/events/CommonEventManager.h"

namespace Zentavo::Common {

void Stock_SO::DecreaseStock() {
    // At zero the count stays put, yet the event and the save below still run.
    if (stockCountVariable > 0) {
        --stockCountVariable;
    }
    EventManager::StockHasChanged(this);
    StoreSystem::StoreVariables_SO::Instance().SaveInstant();
}

void Stock_SO::RefillStockToDefaultValue() {
    stockCountVariable = defaultStockCount;
    EventManager::StockHasChanged(this);
}

bool Stock_SO::IsDefault() const {
    return SaveableScriptableObject::IsDefault() && stockCountVariable == defaultStockCount;
}

// Unlike RefillStockToDefaultValue, this resets the base class's state too and raises no event.
void Stock_SO::SetToDefaultValues() {
    SaveableScriptableObject::SetToDefaultValues();
    stockCountVariable = defaultStockCount;
}

void Stock_SO::OnEnable() {
    // A stock starts full; designers give only the full count, and saves what is left.
    stockCountVariable = defaultStockCount;
}

void Stock_SO::Describe(engine::reflect::Describer<Stock_SO>& d) {
    d.Base<SaveSystem::SaveableScriptableObject>();
    d.Field("", "c", &Stock_SO::stockCountVariable).Always();
    d.Field("defaultStockCount", "", &Stock_SO::defaultStockCount).ContentOnly();
}

} // namespace Zentavo::Common
