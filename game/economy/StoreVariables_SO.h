#pragma once

#include "game/economy/FreeRewardsStoreData.h"
#include "game/economy/Stock_SO.h"
#include "game/foundation/save/SaveableDatabaseRootOnly_Base.h"
#include "game/foundation/variables/BoolVariable.h"

#include <string_view>
#include <vector>

namespace Zentavo::StoreSystem {

// The saved database of the store: the no-ads flag, the stocks whose counts are kept and the
// free-rewards ladder. It is "sv" of the full-save text.
class StoreVariables_SO final : public SaveSystem::SaveableDatabaseRootOnly_Base {
public:
    static constexpr std::string_view ResourceName = "StoreVariables_SO";

    // The store variables of the content, loaded on first use; throws std::runtime_error when there are none.
    static StoreVariables_SO& Instance();

    Zentavo::Common::BoolVariable* IsNoAdsBought() const { return isNoAdsBought; }
    const std::vector<Zentavo::Common::Stock_SO*>& StockItems() const { return stockItems; }

    StoreSystem::FreeRewardsStoreData FreeRewardsStoreData;

    // A new game: a fresh ladder, no no-ads, every stock full.
    void SetToDefaultValues() override;

    static void Describe(engine::reflect::Describer<StoreVariables_SO>& d);

private:
    Zentavo::Common::BoolVariable* isNoAdsBought = nullptr;
    std::vector<Zentavo::Common::Stock_SO*> stockItems;
};

} // namespace Zentavo::StoreSystem
