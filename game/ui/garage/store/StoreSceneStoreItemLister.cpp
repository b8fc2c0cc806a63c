/*
 * Finds its tab's category in the store variables and returns that offer list; a category without
 * an entry gives an empty list, hence no cards.
 */
#include "game/ui/garage/store/StoreSceneStoreItemLister.h"

#include "game/economy/StoreVariables_SO.h"

namespace Zentavo::UI {

std::vector<StoreSystem::StoreItem*> StoreSceneStoreItemLister::GetStoreItems() {
    const auto& categories = StoreSystem::StoreVariables_SO::Instance().GetStoreCategories();
    const auto found = categories.find(storeCategory);
    return found == categories.end() ? std::vector<StoreSystem::StoreItem*>{} : found->second;
}

} // namespace Zentavo::UI
