/*
 * Loads, resets and describes the store's saved state. Enabling the asset checks its content and
 * gives the season pass a way to find its record, which lives inside this object. A reset works
 * through the members in place, reaching the stocks and the no-ads flag through pointers to other
 * assets.
 */
#include "game/economy/StoreVariables_SO.h"

#include "engine/assets/Resources.h"
#include "game/economy/EconomyContentCheck.h"
#include "game/economy/store/StoreItem.h"
#include "game/economy/Stock_SO.h"

#include <stdexcept>
#include <string>

namespace Zentavo::StoreSystem {

StoreVariables_SO& StoreVariables_SO::Instance() {
    auto* store = engine::Resources::Load<StoreVariables_SO>(ResourceName);
    if (store == nullptr) {
        throw std::runtime_error("the content has no store variables \"" + std::string(ResourceName) + "\"");
    }
    return *store;
}

void StoreVariables_SO::SetToDefaultValues() {
    SaveableDatabaseRootOnly_Base::SetToDefaultValues();
    freeRewardsStoreData = StoreSystem::FreeRewardsStoreData(0, nullptr);
    seasonPassLevelData.SetToDefaultValues();
    if (isNoAdsBought != nullptr) {
        isNoAdsBought->Value = false;
    }
    // Empty entries in the list are skipped. Each stock returns to its own full count without
    // raising a stock event.
    for (Common::Stock_SO* stock : stockItems) {
        if (stock != nullptr) {
            stock->SetToDefaultValues();
        }
    }
}

void StoreVariables_SO::OnEnable() {
    EconomyContentCheck::Report(EconomyContentCheck::Check(*this));
    // Looked up on every call rather than captured, so a reloaded content set never leaves the
    // season pass holding a record that is gone.
    StoreSystem::SeasonPassLevelData::SetSavedRecordSource([]() -> StoreSystem::SeasonPassLevelData* {
        // Uses Load rather than Instance because Instance throws when the content has no store
        // variables; here that case gives the season pass a null record.
        auto* store = engine::Resources::Load<StoreVariables_SO>(ResourceName);
        return store != nullptr ? &store->seasonPassLevelData : nullptr;
    });
}

void StoreVariables_SO::Describe(engine::reflect::Describer<StoreVariables_SO>& d) {
    d.Base<SaveSystem::SaveableDatabaseRootOnly_Base>();
    // The first name is the content key and the second the save key; the store categories have no
    // save key.
    d.Field("storeCategories", "", &StoreVariables_SO::storeCategories).ContentOnly();
    d.Field("isNoAdsBought", "ads", &StoreVariables_SO::isNoAdsBought);
    d.Field("stockItems", "stck", &StoreVariables_SO::stockItems);
    d.Field("FreeRewardsStoreData", "frsd", &StoreVariables_SO::freeRewardsStoreData);
    d.Field("SeasonPassLevelData", "spld", &StoreVariables_SO::seasonPassLevelData);
}

} // namespace Zentavo::StoreSystem
