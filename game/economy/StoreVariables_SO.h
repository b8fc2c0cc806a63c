#pragma once

#include "game/economy/StoreEnums.h"
#include "game/economy/FreeRewardsStoreData.h"
#include "game/economy/season/SeasonPassLevelData.h"
#include "game/foundation/save/SaveableDatabaseRootOnly_Base.h"
#include "game/foundation/variables/BoolVariable.h"

#include <map>
#include <string_view>
#include <vector>

namespace Zentavo::Common {
class Stock_SO;
}

namespace Zentavo::StoreSystem {

class StoreItem;

// The store variables database ("sv" of the full-save text): what the store must remember between
// runs, namely what is left of every counted stock, the free-rewards ladder and the no-ads flag. The
// offers of each store tab are designers' data and are not saved.
class StoreVariables_SO final : public SaveSystem::SaveableDatabaseRootOnly_Base {
public:
    using StoreCategories = std::map<StoreCategory, std::vector<StoreItem*>>;

    static constexpr std::string_view ResourceName = "StoreVariables_SO";

    // The store variables of the content, loaded on first use; throws std::runtime_error when there
    // are none.
    static StoreVariables_SO& Instance();

    const StoreCategories& GetStoreCategories() const { return storeCategories; }
    // The no-ads switch; null when the content sets none.
    Common::BoolVariable* IsNoAdsBought() const { return isNoAdsBought; }
    const std::vector<Common::Stock_SO*>& StockItems() const { return stockItems; }

    StoreSystem::FreeRewardsStoreData& FreeRewardsStoreData() { return freeRewardsStoreData; }
    const StoreSystem::FreeRewardsStoreData& FreeRewardsStoreData() const { return freeRewardsStoreData; }
    void SetFreeRewardsStoreData(StoreSystem::FreeRewardsStoreData data) {
        freeRewardsStoreData = std::move(data);
    }

    // The player's record of the season pass: level, XP, claims and the drawn challenges.
    StoreSystem::SeasonPassLevelData& SeasonPassLevelData() { return seasonPassLevelData; }
    const StoreSystem::SeasonPassLevelData& SeasonPassLevelData() const { return seasonPassLevelData; }

    // A new game: the ladder at its start, no-ads off, every stock full, no season pass progress.
    void SetToDefaultValues() override;

    // Checks the stocks and offers of the content and makes the season record the one the season
    // pass works on.
    void OnEnable() override;

    static void Describe(engine::reflect::Describer<StoreVariables_SO>& d);

private:
    StoreCategories storeCategories;
    Common::BoolVariable* isNoAdsBought = nullptr;
    std::vector<Common::Stock_SO*> stockItems;
    StoreSystem::FreeRewardsStoreData freeRewardsStoreData;
    StoreSystem::SeasonPassLevelData seasonPassLevelData;
};

} // namespace Zentavo::StoreSystem
