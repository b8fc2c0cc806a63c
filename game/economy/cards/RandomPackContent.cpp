/*
 * Draws a pack slot's card in two steps from one generator: a weighted index picks the card kind,
 * then the pool filed under that kind picks the card.
 */
#include "game/economy/cards/RandomPackContent.h"

#include "game/economy/cards/CarCardPool.h"
#include "game/economy/cards/CustomizationItemCardPool.h"
#include "game/economy/cards/LocalCurrencyPool.h"
#include "game/economy/cards/PerformancePartPool.h"

namespace Zentavo::StoreSystem {

RandomPackContent::RandomPackContent() {
    poolDict.emplace(StoreSystem::CardType::CAR, std::make_shared<CarCardPool>());
    poolDict.emplace(StoreSystem::CardType::CUSTOMIZATION_ITEM,
                     std::make_shared<CustomizationItemCardPool>());
    poolDict.emplace(StoreSystem::CardType::PERFORMANCE_PART, std::make_shared<PerformancePartPool>());
    poolDict.emplace(StoreSystem::CardType::LOCAL_CURRENCY, std::make_shared<LocalCurrencyPool>());
}

std::shared_ptr<Card> RandomPackContent::GetCard(engine::RandomGenerator& generator) const {
    // A weight's position is its CardType number, so reordering the weights changes the odds of
    // each kind. An index that matches no CardType gives no card.
    const int index = PackOpenHelper::GetRandomIndex(probabilityArray, generator);
    const auto kind = Common::EnumFromInt<StoreSystem::CardType>(index);
    if (!kind) {
        return nullptr;
    }
    const auto found = poolDict.find(*kind);
    // A kind can have a weight and still no pool, as VIRTUAL_CARD has after the constructor; the
    // slot then yields null and does not draw again.
    if (found == poolDict.end() || found->second == nullptr) {
        return nullptr;
    }
    return found->second->GetCard(generator);
}

void RandomPackContent::Describe(engine::reflect::Describer<RandomPackContent>& d) {
    d.Base<PackContent_Base>();
    d.Field("poolDict", "pd", &RandomPackContent::poolDict);
    d.Field("probabilityArray", "pa", &RandomPackContent::probabilityArray);
}

} // namespace Zentavo::StoreSystem
