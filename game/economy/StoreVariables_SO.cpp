#include "game/economy/StoreVariables_SO.h"

#include "engine/assets/Resources.h"

#include <stdexcept>

namespace Zentavo::StoreSystem {

StoreVariables_SO& StoreVariables_SO::Instance() {
    auto* store = engine::Resources::Load<StoreVariables_SO>(ResourceName);
    if (store == nullptr) {
        throw std::runtime_error("the content has no store variables \"" + std::string(ResourceName) + "\"");
    }
    return *store;
}

void StoreVariables_SO::Describe(engine::reflect::Describer<StoreVariables_SO>& d) {
    d.Base<SaveSystem::SaveableDatabaseRootOnly_Base>();
    d.Field("isNoAdsBought", "ads", &StoreVariables_SO::isNoAdsBought);
    d.Field("stockItems", "stck", &StoreVariables_SO::stockItems);
    d.Field("FreeRewardsStoreData", "frsd", &StoreVariables_SO::FreeRewardsStoreData);
}

void StoreVariables_SO::SetToDefaultValues() {
    SaveableDatabaseRootOnly_Base::SetToDefaultValues();
    FreeRewardsStoreData = StoreSystem::FreeRewardsStoreData(0, nullptr);
    if (isNoAdsBought != nullptr) {
        isNoAdsBought->SetValue(false);
    }
    for (Zentavo::Common::Stock_SO* stock : stockItems) {
        if (stock != nullptr) {
            stock->SetToDefaultValues();
        }
    }
}

} // namespace Zentavo::StoreSystem
