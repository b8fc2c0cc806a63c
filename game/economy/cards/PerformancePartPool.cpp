/*
 * Files a performance-part card under the rarity of its part; a card whose part pointer is null
 * counts as Common.
 */
#include "game/economy/cards/PerformancePartPool.h"

#include "game/catalogue/parts/PerformancePart.h"

namespace Zentavo::StoreSystem {

Common::Rarity PerformancePartPool::GetEnumOfObject(const PerformancePartCard& card) const {
    const CarSystem::PerformancePart* part = card.CardObject();
    return part == nullptr ? Common::Rarity::Common : part->Rarity();
}

} // namespace Zentavo::StoreSystem
