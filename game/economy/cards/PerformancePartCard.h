#pragma once

#include "game/economy/cards/Card.h"

namespace Zentavo::CarSystem {
class PerformancePart;
}

namespace Zentavo::StoreSystem {

// Copies of one performance part.
class PerformancePartCard : public CardOf<CarSystem::PerformancePart*> {
public:
    PerformancePartCard() = default;
    PerformancePartCard(int count, float probabilityFactor, CarSystem::PerformancePart* part)
        : CardOf(count, probabilityFactor, part) {}

    StoreSystem::CardType CardType() const override { return CardType::PERFORMANCE_PART; }
    // The translated name of the upgrade the part lifts.
    std::string Name() const override;
    // The part's maker.
    std::string ModelName() const override;
    // The picture of the part's upgrade type.
    std::string Icon() const;
    // Adds the copies to the player's parts and saves them at the end of the frame.
    void OnCardEarned() override;

    static void Describe(engine::reflect::Describer<PerformancePartCard>& d);
};

} // namespace Zentavo::StoreSystem
