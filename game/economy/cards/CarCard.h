#pragma once

#include "game/economy/StoreEnums.h"
#include "game/economy/cards/Card.h"

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::StoreSystem {

// Cards of one car: they unlock it and star it up.
class CarCard : public CardOf<CarSystem::CarDatabase_SO*> {
public:
    CarCard() = default;
    CarCard(int count, float probabilityFactor, CarSystem::CarDatabase_SO* car,
            StoreSystem::CarCardCountType countType = CarCardCountType::NORMAL)
        : CardOf(count, probabilityFactor, car), carCardCountType(countType) {}

    StoreSystem::CardType CardType() const override { return CardType::CAR; }
    // The car's maker.
    std::string Name() const override;
    // The car model's display name.
    std::string ModelName() const override;
    // The car's default thumbnail.
    std::string IconAtlasedSprite() const;
    // The card's own count, or the fixed card step of its car's class.
    int Count() const override;
    // Hands the cards to the car-card manager and saves the cars at the end of the frame.
    void OnCardEarned() override;

    StoreSystem::CarCardCountType CarCardCountType() const { return carCardCountType; }

    // The cards a count type gives for a car: normalCount for NORMAL, else the class's step (unlock,
    // first star-up, second star-up), whatever the car's own progress.
    static int GetCount(const CarSystem::CarDatabase_SO& car, StoreSystem::CarCardCountType countType,
                        int normalCount);

    static void Describe(engine::reflect::Describer<CarCard>& d);

private:
    StoreSystem::CarCardCountType carCardCountType = CarCardCountType::NORMAL;
};

} // namespace Zentavo::StoreSystem
