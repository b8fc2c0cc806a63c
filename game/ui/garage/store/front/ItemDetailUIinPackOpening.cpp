/*
 * Takes a pack's loot, reference manager and pack, and ignores them.
 */
#include "game/ui/garage/store/front/ItemDetailUIinPackOpening.h"

namespace Zentavo::StoreSystem {

void ItemDetailUIinPackOpening::Init(const CardList&, Common::ReferenceManager_Base*, CardPack*) {}

} // namespace Zentavo::StoreSystem
